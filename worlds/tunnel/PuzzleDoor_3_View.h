// Tunnel level 33, scene 1: a stone door with a diamond-shaped socket; the
// diamond is right, the magnet opens nothing.
#pragma once
#include "worlds/tunnel/TunnelScene.h"

namespace vtr {

class PuzzleDoor_3_View : public TunnelScene {
 public:
  static eng::Scene* createScene();
  PuzzleDoor_3_View();
  bool init() override;
  void Right_Tool() override;
  void Wrong_Tool() override;

 private:
  eng::Sprite* background_ = nullptr;
  eng::Sprite* door_ = nullptr;
  eng::Sprite* socket_ = nullptr;
  eng::Sprite* setDiamond_ = nullptr;
  eng::Sprite* overlay_ = nullptr;
  eng::Sprite* useTool_[2] = {};
  eng::Vec2 useToolAt_[2];
};

extern GUI_Panal* gui_PuzzleDoor3;
extern Main_Character_Prince* Character_PuzzleDoor3;

}  // namespace vtr
