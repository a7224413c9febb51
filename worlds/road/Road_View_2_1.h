// Level 42, scene 1: three cows on the road; water is right, the stick wrong.
#pragma once
#include "worlds/road/RoadScene.h"

namespace vtr {

class Road_View_2_1 : public RoadScene {
 public:
  static eng::Scene* createScene();
  Road_View_2_1();
  bool init() override;
  void Right_Tool(int tag) override;
  void Wrong_Tool(int tag) override;
  void Prince_Go() override;
  void Smoke_Frame_Animation();

 private:
  eng::Sprite* background_ = nullptr;
  eng::SkeletonNode* crow_ = nullptr;
  eng::SkeletonNode* man_ = nullptr;
  eng::SkeletonNode* cow_[3] = {};
  uint32_t cowSoundId_ = 0;
};

extern GUI_Panal* gui_RV_2_1;
extern Main_Character_Prince* Character_RV_2_1;

}  // namespace vtr
