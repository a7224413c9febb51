// Level 13, scene 2: a stone blocks the river; the rain is right.
#pragma once
#include "worlds/river/RiverScene.h"

namespace vtr {

class River_2_2 : public RiverScene {
 public:
  static eng::Scene* createScene();
  River_2_2();
  bool init() override;
  void Ship_Come() override;
  void Ship_Out() override;
  // The frame's dispatch: tag 2 rains, tag 1 is the sun, tag 3 the hammer.
  void Right_Tool(int tag) override;
  void Rain_Start();
  // Only forwards to the rain; nothing calls it.
  void Right_Tool() { Rain_Start(); }
  void Wrong_Tool1() override;
  void Wrong_Tool2() override;

 private:
  eng::Sprite* backdrop1_ = nullptr;
  eng::Sprite* backdrop3_ = nullptr;
  eng::Sprite* backdrop4_ = nullptr;
  eng::Sprite* stone_ = nullptr;
  eng::Sprite* raft_ = nullptr;
  eng::Sprite* darkSky_ = nullptr;
  eng::Sprite* rain_ = nullptr;
  eng::Sprite* steam_ = nullptr;
};

extern GUI_Panal* gui_River_2_2;
extern Main_Character_Prince* Character_River_2_2;

}  // namespace vtr
