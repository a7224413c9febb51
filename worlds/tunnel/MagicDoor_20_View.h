// Tunnel level 39, scene 4: a closed wall; the magic stick opens it, the joystick does not.
#pragma once
#include "worlds/tunnel/TunnelScene.h"

namespace vtr {

class MagicDoor_20_View : public TunnelScene {
 public:
  static eng::Scene* createScene();
  MagicDoor_20_View();
  bool init() override;
  void Right_Tool() override;
  void Wrong_Tool() override;

 private:
  void walkThroughStep();
  void cheerStep();
  void walkOffStep();

  eng::Sprite* background_ = nullptr;
  eng::Sprite* joystick_ = nullptr;
  eng::Sprite* openLeft_ = nullptr;
  eng::Sprite* openRight_ = nullptr;
  eng::Sprite* stick_ = nullptr;
  eng::ParticleSystem* sparkles_ = nullptr;
  eng::Sprite* roof_ = nullptr;
  eng::Sprite* closedWall_ = nullptr;
};

extern GUI_Panal* gui_MD_20;
extern Main_Character_Prince* Character_MD_20;

}  // namespace vtr
