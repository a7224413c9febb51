// Road scene of level 50, first of four: two pigs stand ahead of the stuck
// hero; the food is right, the shoes wrong.
#pragma once
#include "worlds/road/RoadScene.h"

namespace vtr {

class Road_10_1 : public RoadScene {
 public:
  static eng::Scene* createScene();
  Road_10_1();
  bool init() override;
  using RoadScene::Right_Tool;
  using RoadScene::Wrong_Tool;
  void Right_Tool(int tag) override;
  void Wrong_Tool(int tag) override;
  void Prince_Go() override;

 private:
  eng::Sprite* bg_ = nullptr;
  eng::Sprite* heap_ = nullptr;
  eng::SkeletonNode* pigs_[2] = {};
};

extern GUI_Panal* gui_Road_10_1;
extern Main_Character_Prince* Character_Road_10_1;

}  // namespace vtr
