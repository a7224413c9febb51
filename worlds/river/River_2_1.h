// Level 13, scene 1: piranhas under the fan raft; the battery is right.
#pragma once
#include "worlds/river/RiverScene.h"

namespace vtr {

class River_2_1 : public RiverScene {
 public:
  static eng::Scene* createScene();
  River_2_1();
  bool init() override;
  void Ship_Come() override;
  void Ship_Out() override;
  void Right_Tool(int tag) override;
  void Wrong_Tool(int tag) override;
  void onTouchMoved(eng::Touch* t) override;

 private:
  eng::Sprite* step_ = nullptr;
  eng::Sprite* boatMarker_ = nullptr;
  eng::Sprite* wireSpark_ = nullptr;
};

extern GUI_Panal* gui_River_2_1;
extern Main_Character_Prince* Character_River_2_1;

}  // namespace vtr
