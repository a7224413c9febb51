// Road scene of level 48, second of three: three girls crowd round the hero;
// eat and burp is right, the perfume wrong.
#pragma once
#include "worlds/road/RoadScene.h"

namespace vtr {

class Road_View_8_3 : public RoadScene {
 public:
  static eng::Scene* createScene();
  Road_View_8_3();
  bool init() override;
  using RoadScene::Right_Tool;
  using RoadScene::Wrong_Tool;
  void Right_Tool(int tag) override;
  void Wrong_Tool(int tag) override;
  void Prince_Go() override;
  void Smoke_Frame_Animation();

 private:
  eng::Sprite* bg_ = nullptr;
  eng::Sprite* bigBubble_ = nullptr;
  eng::Sprite* smallBubbles_[3] = {};
  eng::SkeletonNode* girls_[3] = {};
  uint32_t eatSoundId_ = 0;
};

extern GUI_Panal* gui_Road_8_3;
extern Main_Character_Prince* Character_Road_8_3;

}  // namespace vtr
