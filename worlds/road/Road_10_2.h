// Road scene of level 50, second of four: a passage; either tool is right
// and the tap itself hands over to the next scene.
#pragma once
#include "worlds/road/RoadScene.h"

namespace vtr {

class Road_10_2 : public RoadScene {
 public:
  static eng::Scene* createScene();
  Road_10_2();
  bool init() override;
  using RoadScene::Right_Tool;
  using RoadScene::Wrong_Tool;
  // The tap's verdict and the cross-fade, with no tool timeline between.
  void Right_Tool(int tag) override;
  void Wrong_Tool(int) override {}
  void Character_Walk_Road() override;

 private:
  eng::Sprite* bg_ = nullptr;
  eng::Sprite* sky_ = nullptr;
};

extern GUI_Panal* gui_Road_10_2;
extern Main_Character_Prince* Character_Road_10_2;

}  // namespace vtr
