// Tunnel level 37, scene 1: a locked wooden door; the axe is right, the bat is not.
#pragma once
#include "worlds/tunnel/TunnelScene.h"

namespace vtr {

class WoodDoor_11_View : public TunnelScene {
 public:
  static eng::Scene* createScene();
  WoodDoor_11_View();
  bool init() override;
  void Right_Tool() override;
  void Wrong_Tool() override;
  void Button_Come() override;

 private:
  eng::Sprite* background_ = nullptr;
  eng::Sprite* door_ = nullptr;
  eng::Sprite* doorOverlay_ = nullptr;
};

extern GUI_Panal* gui_WoodDoor11;
extern Main_Character_Prince* Character_WoodDoor11;

}  // namespace vtr
