// Road scene of level 48, last of three: a fire burns across the road and an
// elephant sits beyond it; the banana and the water tube (the gated tool) are
// right, the fan wrong.
#pragma once
#include "worlds/road/RoadScene.h"

namespace vtr {

class Road_View_8_4 : public RoadScene {
 public:
  static eng::Scene* createScene();
  Road_View_8_4();
  bool init() override;
  using RoadScene::Right_Tool;
  using RoadScene::Wrong_Tool;
  void Right_Tool(int tag) override;
  void Wrong_Tool(int tag) override;
  void Prince_Go() override;
  void Fire_Frame_Animation();

 private:
  void elephantWalksOff();

  eng::Sprite* bg_ = nullptr;
  eng::Sprite* fire_ = nullptr;
  eng::Sprite* ash_ = nullptr;
  uint32_t fireSoundId_ = 0;
  uint32_t waterSoundId_ = 0;
  eng::SkeletonNode* elephant_ = nullptr;
  eng::SkeletonNode* seated_ = nullptr;
  eng::SkeletonNode* fan_ = nullptr;
};

extern GUI_Panal* gui_Road_8_4;
extern Main_Character_Prince* Character_Road_8_4;

}  // namespace vtr
