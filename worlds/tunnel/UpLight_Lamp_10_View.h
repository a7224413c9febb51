// Tunnel level 36, scene 2: a dark passage under a swinging lamp; lighting the lamp is right.
#pragma once
#include "worlds/tunnel/TunnelScene.h"

namespace vtr {

class UpLight_Lamp_10_View : public TunnelScene {
 public:
  static eng::Scene* createScene();
  UpLight_Lamp_10_View();
  bool init() override;
  void Right_Tool() override;
  void Wrong_Tool() override;

 private:
  eng::Sprite* background_ = nullptr;
  eng::Sprite* lamp_ = nullptr;
  eng::Sprite* dark_ = nullptr;
};

extern GUI_Panal* gui_UpLamp10;
extern Main_Character_Prince* Character_UpLamp10;

}  // namespace vtr
