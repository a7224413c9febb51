// Level 43, scene 1: trash on the road; fire is right, the dustbin wrong.
#pragma once
#include "worlds/road/RoadScene.h"

namespace vtr {

class Road_View_3_1 : public RoadScene {
 public:
  static eng::Scene* createScene();
  Road_View_3_1();
  bool init() override;
  void Right_Tool(int tag) override;
  void Wrong_Tool(int tag) override;
  void Prince_Go() override;
  void Fire_Frame_Animation();

  // Where rubbish sprite i (1 to 6) came to lie on the road.
  eng::Vec2 rubbishLanding(int i) const { return landing_[i - 1]; }

 private:
  eng::Sprite* background_ = nullptr;
  eng::Sprite* trash_ = nullptr;
  eng::Sprite* burnt_ = nullptr;
  eng::Sprite* binBack_ = nullptr;
  eng::Sprite* binFront_ = nullptr;
  eng::Sprite* lid_ = nullptr;
  eng::Sprite* rubbish_[6] = {};
  uint32_t dumpSoundId_ = 0;
  eng::Vec2 landing_[6];
};

extern GUI_Panal* gui_RV_3_1;
extern Main_Character_Prince* Character_RV_3_1;

}  // namespace vtr
