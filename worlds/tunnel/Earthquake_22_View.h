// Tunnel level 40, scene 2: loose stones hang from the roof; the helmet is right.
#pragma once
#include <cstdint>

#include "worlds/tunnel/TunnelScene.h"

namespace vtr {

class Earthquake_22_View : public TunnelScene {
 public:
  static eng::Scene* createScene();
  Earthquake_22_View();
  bool init() override;
  void Right_Tool() override;
  void Wrong_Tool() override;
  // The logs drop from the roof with a burst of smoke.
  void Enter_Effect();

 private:
  bool beforeLock(int tag) override;
  void stuckStep(int k);

  eng::Sprite* background_ = nullptr;
  RoofFall roof_;
  eng::ParticleSystem* smoke_ = nullptr;
  uint32_t stoneSoundId_ = 0;
};

extern GUI_Panal* gui_Earthquake_22;
extern Main_Character_Prince* Character_Earthquake_22;

}  // namespace vtr
