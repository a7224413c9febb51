// Level 17, scene 1: rain comes down on the raft; the umbrella is right.
#pragma once
#include "worlds/river/RiverScene.h"

namespace vtr {

class River_6_1 : public RiverScene {
 public:
  static eng::Scene* createScene();
  River_6_1();
  bool init() override;
  void Ship_Come() override;
  // Starts a looping sound that lasts until effects are stopped, so it needs Rain_Stop or another
  // stop-all after it.
  void Rain_Start();
  void Rain_Stop();
  void Ship_Out() override;
  void Right_Tool(int tag) override;
  void Wrong_Tool(int tag) override;

 private:
  eng::Sprite* step_ = nullptr;
  // The two bamboo sprites share one position, with the hero drawn between them.
  eng::Sprite* rearBamboo_ = nullptr;
  eng::Sprite* frontBamboo_ = nullptr;
  eng::Sprite* tent_ = nullptr;
  eng::Sprite* fireUp_ = nullptr;
  eng::Sprite* fireDown_ = nullptr;
  // Kept at scale zero except during the strike in Wrong_Tool.
  eng::Sprite* thunder_ = nullptr;
  eng::Sprite* darkSky_ = nullptr;
  eng::Sprite* rain_ = nullptr;
};

extern GUI_Panal* gui_River_6_1;
extern Main_Character_Prince* Character_River_6_1;

}  // namespace vtr
