// Road scene of level 47, second of three: three figures block the road; the
// cannon and the gun (the gated tool) are right, the coins wrong.
#pragma once
#include "worlds/road/RoadScene.h"

namespace vtr {

class Road_View_7_3 : public RoadScene {
 public:
  static eng::Scene* createScene();
  Road_View_7_3();
  bool init() override;
  using RoadScene::Right_Tool;
  using RoadScene::Wrong_Tool;
  void Right_Tool(int tag) override;
  void Wrong_Tool(int tag) override;
  void Prince_Go() override;
  void Character_Walk_Road() override;
  void Character_Runaway();
  void Smoke_Frame_Animation();

 private:
  void successTail(int tag);

  eng::Sprite* bg_ = nullptr;
  eng::SkeletonNode* figures_[3] = {};
  eng::SkeletonNode* cannon_ = nullptr;
  eng::SkeletonNode* crow_ = nullptr;
};

extern GUI_Panal* gui_Road_7_3;
extern Main_Character_Prince* Character_Road_7_3;

}  // namespace vtr
