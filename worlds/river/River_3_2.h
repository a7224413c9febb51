// Level 14, scene 2: down on the parachute; the eagle's ride is right.
#pragma once
#include "worlds/river/RiverScene.h"

namespace vtr {

class River_3_2 : public RiverScene {
 public:
  static eng::Scene* createScene();
  River_3_2();
  bool init() override;
  void Right_Tool(int tag) override;
  void Prince_Go() override;
  void Wrong_Tool(int tag) override;

 private:
  void addSky();

  eng::Sprite* cloudCover_ = nullptr;
  eng::SkeletonNode* birds_ = nullptr;
  eng::SkeletonNode* eagle_ = nullptr;
  uint32_t eagleId_ = 0;
  uint32_t birdId_ = 0;
};

extern GUI_Panal* gui_32;
extern Main_Character_Prince* Character_32;

}  // namespace vtr
