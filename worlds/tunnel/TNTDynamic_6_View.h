// Tunnel level 34, scene 2: dynamite in the dark; the torch is right, the
// match sets it off.
#pragma once
#include "worlds/tunnel/TunnelScene.h"

namespace vtr {

class TNTDynamic_6_View : public TunnelScene {
 public:
  static eng::Scene* createScene();
  TNTDynamic_6_View();
  bool init() override;
  void Right_Tool() override;
  void Wrong_Tool() override;
  // The explosion of the wrong road.
  void BlastTNT();

 private:
  eng::Sprite* background_ = nullptr;
  eng::Sprite* dynamite_ = nullptr;
  eng::Sprite* blast_[2] = {};
  eng::Sprite* darkness_ = nullptr;
};

extern GUI_Panal* gui_TNTDynamic6;
extern Main_Character_Prince* Character_TNTDynamic6;

}  // namespace vtr
