// Tunnel level 37, scene 3: a big stone blocks the way; the shovel digs under it, the bomb fails.
#pragma once
#include "worlds/tunnel/TunnelScene.h"

namespace vtr {

class Bigstone_13_View : public TunnelScene {
 public:
  static eng::Scene* createScene();
  Bigstone_13_View();
  bool init() override;
  void Right_Tool() override;
  void Wrong_Tool() override;
  // The tunnel scrolls 600 units left after `delay`; the hero then comes up
  // out of the far hole.
  void BG_Move(float delay);
  void Character_Come_From_Hole();

 private:
  eng::Sprite* background_ = nullptr;
  eng::Sprite* farBackground_ = nullptr;
  eng::Sprite* stone_ = nullptr;
  eng::Sprite* nearHole_ = nullptr;
  eng::Sprite* farHole_ = nullptr;
  eng::Sprite* upper_ = nullptr;
  eng::Sprite* holeFront_ = nullptr;
  eng::Sprite* useTool_ = nullptr;
  eng::Sprite* explosion_ = nullptr;
  eng::Vec2 useToolAt_;
};

extern GUI_Panal* gui_Bigstone13;
extern Main_Character_Prince* Character_Bigstone13;

}  // namespace vtr
