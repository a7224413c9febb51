// Road scene of level 50, third of four: the path must be crossed; the magic
// wand is right, the bomb wrong.
#pragma once
#include "worlds/road/RoadScene.h"

namespace vtr {

class Road_10_3 : public RoadScene {
 public:
  static eng::Scene* createScene();
  Road_10_3();
  bool init() override;
  using RoadScene::Right_Tool;
  using RoadScene::Wrong_Tool;
  void Right_Tool(int tag) override;
  void Wrong_Tool(int tag) override;
  void Prince_Go() override;
  // The jump of the scenery after the wand.
  void Character_Walk_Road() override;

 private:
  eng::Sprite* bg_ = nullptr;
  eng::Sprite* sky_ = nullptr;
  eng::Sprite* overlay2_ = nullptr;
  eng::Sprite* overlay4_ = nullptr;
  eng::Sprite* overlay3_ = nullptr;
  eng::SkeletonNode* blast_ = nullptr;
};

extern GUI_Panal* gui_Road_10_3;
extern Main_Character_Prince* Character_Road_10_3;

}  // namespace vtr
