// Road scene of level 49, second of four: two gunmen step in; the shield is
// right, the other tool wrong.
#pragma once
#include "worlds/road/RoadScene.h"

namespace vtr {

class Road_9_2 : public RoadScene {
 public:
  static eng::Scene* createScene();
  Road_9_2();
  bool init() override;
  using RoadScene::Right_Tool;
  using RoadScene::Wrong_Tool;
  void Right_Tool(int tag) override;
  void Wrong_Tool(int tag) override;
  void Prince_Go() override;
  void Character_Walk_Road() override;

 private:
  eng::Sprite* bg_ = nullptr;
  eng::Sprite* sky_ = nullptr;
  eng::SkeletonNode* seated_ = nullptr;
  eng::SkeletonNode* elephant_ = nullptr;
  eng::SkeletonNode* gunmen_[2] = {};
};

extern GUI_Panal* gui_Road_9_2;
extern Main_Character_Prince* Character_Road_9_2;

}  // namespace vtr
