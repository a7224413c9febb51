// Road scene of level 46, last of three: the hero lies stuck by a stone
// figure; the pills are right, the rope wrong.
#pragma once
#include "worlds/road/RoadScene.h"

namespace vtr {

class Road_View_7_1 : public RoadScene {
 public:
  static eng::Scene* createScene();
  Road_View_7_1();
  bool init() override;
  using RoadScene::Right_Tool;
  using RoadScene::Wrong_Tool;
  void Right_Tool(int tag) override;
  void Wrong_Tool(int tag) override;
  void Prince_Go() override;
  // The smoke puff of the opening, with its small blast.
  void Frame_Animation();

 private:
  eng::SkeletonNode* stone_ = nullptr;
  eng::Sprite* bgUp_ = nullptr;
  eng::Sprite* bgBottom_ = nullptr;
};

extern GUI_Panal* gui_Road_7_1;
extern Main_Character_Prince* Character_Road_7_1;

}  // namespace vtr
