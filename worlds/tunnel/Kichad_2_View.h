// Tunnel level 32: a pool of mud; the boots are right, the water only
// spreads it.
#pragma once
#include "engine/particle.h"
#include "worlds/tunnel/TunnelScene.h"

namespace vtr {

class Kichad_2_View : public TunnelScene {
 public:
  static eng::Scene* createScene();
  Kichad_2_View();
  bool init() override;
  void Right_Tool() override;
  void Wrong_Tool() override;

 private:
  eng::Sprite* background_ = nullptr;
  eng::Sprite* mud_ = nullptr;
  eng::Sprite* water_ = nullptr;
  eng::Sprite* vessel_ = nullptr;
  eng::ParticleSystem* pour_ = nullptr;
};

extern GUI_Panal* gui_KichadView2;
extern Main_Character_Prince* Character_Kichad2;

}  // namespace vtr
