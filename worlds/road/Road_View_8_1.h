// Road scene of level 47, last of three: glass lies on the road; the fan is
// right, the broom and the plank (the gated tool) wrong.
#pragma once
#include "worlds/road/RoadScene.h"

namespace vtr {

class Road_View_8_1 : public RoadScene {
 public:
  static eng::Scene* createScene();
  Road_View_8_1();
  bool init() override;
  void Button_Come() override;
  using RoadScene::Right_Tool;
  using RoadScene::Wrong_Tool;
  void Right_Tool(int tag) override;
  void Wrong_Tool(int tag) override;
  void Prince_Go() override;

 private:
  eng::Sprite* bg_ = nullptr;
  eng::SkeletonNode* glass_ = nullptr;
  eng::SkeletonNode* fan_ = nullptr;
  uint32_t broomSoundId_ = 0;
};

extern GUI_Panal* gui_Road_8_1;
extern Main_Character_Prince* Character_Road_8_1;

}  // namespace vtr
