// Level 43, scene 2: two eagles attack; the battery wire and the bread (the
// gated tool) are right, the rope wrong.
#pragma once
#include "worlds/road/RoadScene.h"

namespace vtr {

class Road_View_3_2 : public RoadScene {
 public:
  static eng::Scene* createScene();
  Road_View_3_2();
  bool init() override;
  void Right_Tool(int tag) override;
  void Wrong_Tool(int tag) override;
  void Prince_Go() override;

 private:
  void walkOffStep();
  void successTail(int tag);

  eng::Sprite* background_ = nullptr;
  eng::SkeletonNode* eagle_[2] = {};
  eng::SkeletonNode* battery_ = nullptr;
  uint32_t birdSoundId_ = 0;
};

extern GUI_Panal* gui_RV_3_2;
extern Main_Character_Prince* Character_RV_3_2;

}  // namespace vtr
