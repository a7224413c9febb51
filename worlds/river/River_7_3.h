// Level 18, scene 1: a storm over the river; the rockets (tool 2) are right.
#pragma once
#include "worlds/river/RiverScene.h"

namespace vtr {

class River_7_3 : public RiverScene {
 public:
  static eng::Scene* createScene();
  River_7_3();
  bool init() override;
  void Ship_Come() override;
  void Right_Tool(int tag) override;
  void Ship_Out() override;
  void Wrong_Tool1() override;
  void Wrong_Tool2() override;

 private:
  eng::Sprite* step_ = nullptr;
  eng::Sprite* thunder_ = nullptr;
  // The rockets and flame are children of the hero's skeleton, valid as long as it is.
  eng::Sprite* rocket1_ = nullptr;
  eng::Sprite* rocket2_ = nullptr;
  eng::Sprite* flame_ = nullptr;
  // Parent of fanBlast_ and fanShort_: scaling or removing it affects both.
  eng::Sprite* fan_ = nullptr;
  eng::Sprite* fanAir_ = nullptr;
  eng::Sprite* fanBlast_ = nullptr;
  eng::Sprite* fanShort_ = nullptr;
};

extern GUI_Panal* gui_River_7_3;
extern Main_Character_Prince* Character_River_7_3;

}  // namespace vtr
