// Level 16, scene 2: the fallen power cable; the slingshot is right.
#pragma once
#include "worlds/river/RiverScene.h"

namespace vtr {

// Cable_Fall is the one step this class adds under its own name; the others marked override must
// keep RiverScene's signatures, or the build stops.
class River_5_2 : public RiverScene {
 public:
  static eng::Scene* createScene();
  River_5_2();
  bool init() override;
  void Ship_Come() override;
  void Cable_Fall();
  void Ship_Out() override;
  void Right_Tool(int tag) override;
  void Wrong_Tool(int tag) override;

 private:
  eng::Sprite* step_ = nullptr;
  eng::Sprite* cableSparks_ = nullptr;
  eng::Sprite* poleCable_ = nullptr;
  eng::Sprite* dripSparks_ = nullptr;
  eng::Sprite* poleLamp_ = nullptr;
};

// Declarations only: a single source file has to define both pointers.
extern GUI_Panal* gui_River_5_2;
extern Main_Character_Prince* Character_River_5_2;

}  // namespace vtr
