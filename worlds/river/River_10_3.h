// Level 20, scene 3: two jumps over the stones, then the water tube (tool 2) is right.
#pragma once
#include "worlds/river/RiverScene.h"

namespace vtr {

class River_10_3 : public RiverScene {
 public:
  static eng::Scene* createScene();
  River_10_3();
  bool init() override;
  // One jump to the next point; runs again 2 s later until the hero reaches point 3.
  void Jump_Character();
  void Right_Tool(int tag) override;
  void WaterTube_Character();
  void Wrong_Tool(int tag) override;

 private:
  eng::Sprite* backdrop_ = nullptr;  // its tag counts the jumps
  eng::Sprite* tube_ = nullptr;
  eng::Sprite* splash_ = nullptr;
  eng::Vec2 point_[4];  // jump points 1 to 3
};

extern GUI_Panal* gui_River_10_3;
extern Main_Character_Prince* Character_River_10_3;

}  // namespace vtr
