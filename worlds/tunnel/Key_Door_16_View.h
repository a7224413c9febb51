// Tunnel level 38, scene 3: a locked metal door; the key is right, the hammer is not.
#pragma once
#include "worlds/tunnel/TunnelScene.h"

namespace vtr {

class Key_Door_16_View : public TunnelScene {
 public:
  static eng::Scene* createScene();
  Key_Door_16_View();
  bool init() override;
  void Right_Tool() override;
  void Wrong_Tool() override;

 private:
  void keyStep();
  void doorStep();
  void hammerStep();
  void sparkStep();

  eng::Sprite* background_ = nullptr;
  eng::Sprite* openDoor_ = nullptr;
  eng::Sprite* closedDoor_ = nullptr;
  eng::Sprite* padlock_ = nullptr;
  eng::ParticleSystem* sparks_ = nullptr;
};

extern GUI_Panal* gui_KD_16;
extern Main_Character_Prince* Character_KD_16;

}  // namespace vtr
