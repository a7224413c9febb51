// Road scene of level 48, first of three: a heap of sand blocks the path;
// the water tube is right, the shovel wrong.
#pragma once
#include "worlds/road/RoadScene.h"

namespace vtr {

class Road_View_8_2 : public RoadScene {
 public:
  static eng::Scene* createScene();
  Road_View_8_2();
  bool init() override;
  using RoadScene::Right_Tool;
  using RoadScene::Wrong_Tool;
  void Right_Tool(int tag) override;
  void Wrong_Tool(int tag) override;
  void Prince_Go() override;
  // A wrong verdict also drops the sand over the hero.
  void Wrong_Right_Check(bool right, int tag) override;

 private:
  eng::Sprite* bg_ = nullptr;
  eng::SkeletonNode* sand_ = nullptr;
  uint32_t shovelSoundId_ = 0;
};

extern GUI_Panal* gui_Road_8_2;
extern Main_Character_Prince* Character_Road_8_2;

}  // namespace vtr
