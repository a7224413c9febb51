// Level 45, scene 2: a campfire built by touching the scenery, then a dog;
// the roar and the lion are right, the bomb wrong.
#pragma once
#include "worlds/road/RoadScene.h"

namespace vtr {

class Road_5_3 : public RoadScene {
 public:
  static eng::Scene* createScene();
  Road_5_3();
  bool init() override;
  void Character_Walk_Road() override;
  void Right_Tool1() override;
  void Right_Tool2() override;
  void Wrong_Tool() override;
  // The opening is played by touching the stick, then the fire wood.
  bool onTouchBegan(eng::Touch* t) override;

  // 0 until the scroll ends, 1 the stick counts, 2 the fire wood counts, 3 done.
  int openingState() const { return state_; }
  eng::Sprite* stick() const { return stick_; }
  eng::Sprite* fireWood() const { return woodToCollect_; }

 private:
  void stickStep();
  void fireStep();
  void rightTool(const char* const anims[3], double chickenGoes, int tag);
  bool touched(eng::Sprite* s, eng::Vec2 inWorld) const;

  eng::Sprite* background_ = nullptr;
  uint32_t roarSoundId_ = 0;
  int state_ = 0;
  eng::Layer* world_ = nullptr;  // the landscape, the clouds, the stick and the fire wood to collect
  eng::Sprite* darkness_ = nullptr;
  eng::SkeletonNode* dog_ = nullptr;
  eng::Sprite* spitStand_ = nullptr;
  eng::Sprite* woodAtFire_ = nullptr;
  eng::Sprite* fire_ = nullptr;
  eng::Sprite* chicken_ = nullptr;
  eng::Sprite* stick_ = nullptr;
  eng::Sprite* woodToCollect_ = nullptr;
  eng::Sprite* arrow_ = nullptr;
  eng::Sprite* puff_ = nullptr;
  eng::Sprite* blast_ = nullptr;
};

extern GUI_Panal* gui_Road_5_3;
extern Main_Character_Prince* Character_Road_5_3;

}  // namespace vtr
