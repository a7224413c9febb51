// Road scene of level 49, last of four: it rains on the road; the hat is
// right, the metal cloth wrong.
#pragma once
#include "worlds/road/RoadScene.h"

namespace vtr {

class Road_9_4 : public RoadScene {
 public:
  static eng::Scene* createScene();
  Road_9_4();
  bool init() override;
  using RoadScene::Right_Tool;
  using RoadScene::Wrong_Tool;
  void Right_Tool(int tag) override;
  void Wrong_Tool(int tag) override;
  void Prince_Go() override;
  void Character_Walk_Road() override;
  void Rain_Start();

 private:
  eng::Sprite* bg_ = nullptr;
  eng::Sprite* sky_ = nullptr;
  eng::Sprite* rain_ = nullptr;
  eng::Sprite* lightning_ = nullptr;
  eng::SkeletonNode* metalCloth_ = nullptr;
};

extern GUI_Panal* gui_Road_9_4;
extern Main_Character_Prince* Character_Road_9_4;

}  // namespace vtr
