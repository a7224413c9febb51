// Level 17, scene 3: the hero is dirty; the rain (tool 2) washes him clean.
#pragma once
#include "worlds/river/RiverScene.h"

namespace vtr {

class River_6_4 : public RiverScene {
 public:
  static eng::Scene* createScene();
  River_6_4();
  bool init() override;
  void Ship_Come() override;
  // The frame's dispatch: tag 2 rains, tag 1 is the spray, tag 3 the soap.
  void Right_Tool(int tag) override;
  void Rain_Start();
  // Only forwards to the rain; nothing calls it.
  void Right_Tool() { Rain_Start(); }
  void Ship_Out() override;
  void Wrong_Tool1() override;
  void Wrong_Tool2() override;

 private:
  eng::Sprite* step_ = nullptr;
  eng::Sprite* backdrop_ = nullptr;
  eng::Sprite* darkSky_ = nullptr;
  eng::Sprite* rain_ = nullptr;
  eng::Sprite* spray_ = nullptr;
  eng::Sprite* mist_ = nullptr;
};

extern GUI_Panal* gui_River_6_4;
extern Main_Character_Prince* Character_River_6_4;

}  // namespace vtr
