// Tunnel level 36, scene 1: a leaking pipe drips into a puddle; mending the pipe is right.
#pragma once
#include "worlds/tunnel/TunnelScene.h"

namespace vtr {

class WaterDrop_9_View : public TunnelScene {
 public:
  static eng::Scene* createScene();
  WaterDrop_9_View();
  bool init() override;
  void Right_Tool() override;
  void Wrong_Tool() override;

 private:
  eng::Sprite* background_ = nullptr;
  eng::Sprite* puddle_ = nullptr;
  eng::Sprite* drop_ = nullptr;
  eng::ParticleSystem* splash_ = nullptr;
  eng::Sprite* pipe_ = nullptr;
  eng::Sprite* mop_ = nullptr;
};

extern GUI_Panal* gui_WaterDrop9;
extern Main_Character_Prince* Character_WaterDrop9;

}  // namespace vtr
