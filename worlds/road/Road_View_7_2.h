// Road scene of level 47, first of three: the way on is to fly; the
// broomstick is right, the glider wrong.
#pragma once
#include "worlds/road/RoadScene.h"

namespace vtr {

class Road_View_7_2 : public RoadScene {
 public:
  static eng::Scene* createScene();
  Road_View_7_2();
  bool init() override;
  using RoadScene::Right_Tool;
  using RoadScene::Wrong_Tool;
  void Right_Tool(int tag) override;
  void Wrong_Tool(int tag) override;
  void Prince_Go() override;

 private:
  eng::Sprite* halves_[2] = {};
};

extern GUI_Panal* gui_Road_7_2;
extern Main_Character_Prince* Character_Road_7_2;

}  // namespace vtr
