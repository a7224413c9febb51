// Road scene of level 49, first of four: a wall blocks the way of the hero
// and his elephant; the ant is right, the cannon wrong.
#pragma once
#include "worlds/road/RoadScene.h"

namespace vtr {

class Road_9_1 : public RoadScene {
 public:
  static eng::Scene* createScene();
  Road_9_1();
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
  eng::Sprite* wallPieces_[2] = {};
  eng::SkeletonNode* elephant_ = nullptr;
  eng::SkeletonNode* cannon_ = nullptr;
  eng::SkeletonNode* wall_ = nullptr;
  uint32_t stoneSoundId_ = 0;
};

extern GUI_Panal* gui_Road_9_1;
extern Main_Character_Prince* Character_Road_9_1;

}  // namespace vtr
