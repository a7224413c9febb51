// Tunnel level 40, scene 4: roots hang across the way; the sword is right, the bat is not.
#pragma once
#include "worlds/tunnel/TunnelScene.h"

namespace vtr {

class TreeRoot_24_View : public TunnelScene {
 public:
  static eng::Scene* createScene();
  TreeRoot_24_View();
  bool init() override;
  void Right_Tool() override;
  void Wrong_Tool() override;

 private:
  void strokeStep();

  eng::Sprite* background_ = nullptr;
  eng::Sprite* thickRoot_ = nullptr;
  eng::Sprite* roots_[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
  eng::Sprite* roof_ = nullptr;
  int strokes_ = 0;
};

extern GUI_Panal* gui_TR_24;
extern Main_Character_Prince* Character_TR_24;

}  // namespace vtr
