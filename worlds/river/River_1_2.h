// Level 12: the fan boat's fan stops mid-river; the screwdriver is right.
#pragma once
#include "worlds/river/RiverScene.h"

namespace vtr {

class River_1_2 : public RiverScene {
 public:
  static eng::Scene* createScene();
  River_1_2();
  bool init() override;
  // Called at the end of init.
  void Ship_Come() override;
  // Called by Right_Tool after the screwdriver has shrunk.
  void Ship_Out() override;
  void Right_Tool(int tag) override;
  void Wrong_Tool(int tag) override;

 private:
  eng::Sprite* backdrop_ = nullptr;
  eng::Sprite* screwdriver_ = nullptr;
  eng::Sprite* boat_ = nullptr;
  // This and fanAir_ come from addFan in init.
  eng::Sprite* fan_ = nullptr;
  eng::Sprite* fanAir_ = nullptr;
  // Like fanPuff_, a child of fan_, so it travels with the boat.
  eng::Sprite* fanBlast_ = nullptr;
  eng::Sprite* fanPuff_ = nullptr;
};

extern GUI_Panal* gui_River_1_2;
extern Main_Character_Prince* Character_River_1_2;

}  // namespace vtr
