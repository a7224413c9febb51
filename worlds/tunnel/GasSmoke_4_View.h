// Tunnel level 33, scene 2: a cloud of gas; the towel is right, the fan
// does not help.
#pragma once
#include "worlds/tunnel/TunnelScene.h"

namespace vtr {

class GasSmoke_4_View : public TunnelScene {
 public:
  static eng::Scene* createScene();
  GasSmoke_4_View();
  bool init() override;
  void Right_Tool() override;
  void Wrong_Tool() override;

 private:
  eng::Sprite* background_ = nullptr;
  eng::Sprite* gas_ = nullptr;
  eng::Sprite* fan_ = nullptr;
};

extern GUI_Panal* gui_GasSmoke4;
extern Main_Character_Prince* Character_GasSmoke4;

}  // namespace vtr
