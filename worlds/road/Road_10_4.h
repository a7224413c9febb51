// Road scene of level 50, last of four and the last of the game: a wizard
// comes the other way; hypnosis is right, the magic wand wrong.
#pragma once
#include "worlds/road/RoadScene.h"

namespace vtr {

class Road_10_4 : public RoadScene {
 public:
  static eng::Scene* createScene();
  Road_10_4();
  bool init() override;
  using RoadScene::Right_Tool;
  using RoadScene::Wrong_Tool;
  void Right_Tool(int tag) override;
  void Wrong_Tool(int tag) override;
  void Prince_Go() override;

 private:
  eng::Sprite* bg_ = nullptr;
  eng::SkeletonNode* wizard_ = nullptr;
  eng::SkeletonNode* cat_ = nullptr;
};

extern GUI_Panal* gui_Road_10_4;
extern Main_Character_Prince* Character_Road_10_4;

}  // namespace vtr
