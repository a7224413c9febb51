// Road scene of level 46, first of three: stones come down on the road; the
// umbrella is right, the shield wrong.
#pragma once
#include "worlds/road/RoadScene.h"

namespace vtr {

class Road_6_2 : public RoadScene {
 public:
  static eng::Scene* createScene();
  Road_6_2();
  bool init() override;
  void Right_Tool() override;
  void Wrong_Tool() override;
  void Character_Walk_Road() override;
  void Stone_Fall();

 private:
  eng::Sprite* ground_ = nullptr;
  eng::Layer* groundLayer_ = nullptr;
  eng::SkeletonNode* bigStone_ = nullptr;
  eng::SkeletonNode* stones_[7] = {};
  eng::Sprite* sun_ = nullptr;
};

extern GUI_Panal* gui_Road_6_2;
extern Main_Character_Prince* Character_Road_6_2;

}  // namespace vtr
