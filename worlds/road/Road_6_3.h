// Road scene of level 46, second of three: ants march across the road; the
// glass and the matchbox are right, the insect spray wrong.
#pragma once
#include "worlds/road/RoadScene.h"

namespace vtr {

class Road_6_3 : public RoadScene {
 public:
  static eng::Scene* createScene();
  Road_6_3();
  bool init() override;
  void Button_Come() override;
  void onTouchEnded(eng::Touch* t) override;
  void Wrong_Tool() override;
  void Right_Tool1() override;
  void Right_Tool2() override;
  void Character_Walk_Road() override;
  void ANT_Come();

 private:
  eng::Sprite* ground_ = nullptr;
  eng::Layer* groundLayer_ = nullptr;
  eng::Sprite* sun_ = nullptr;
  eng::SkeletonNode* ants_[13] = {};
  eng::Sprite* spray_ = nullptr;
  eng::Sprite* spraySmoke_ = nullptr;
  eng::Sprite* smokes_[4] = {};
  eng::Sprite* glass_ = nullptr;
  eng::Sprite* burnt_ = nullptr;
  eng::Sprite* fire_ = nullptr;
  eng::SkeletonNode* matchbox_ = nullptr;
};

extern GUI_Panal* gui_Road_6_3;
extern Main_Character_Prince* Character_Road_6_3;

}  // namespace vtr
