// Tunnel level 39, scene 1: a tree across the tunnel; the scissors are right, the water jug is not.
#pragma once
#include "worlds/tunnel/TunnelScene.h"

namespace vtr {

class TreeCut_17_View : public TunnelScene {
 public:
  static eng::Scene* createScene();
  TreeCut_17_View();
  bool init() override;
  void Right_Tool() override;
  void Wrong_Tool() override;

 private:
  eng::Sprite* background_ = nullptr;
  eng::SkeletonNode* tree_ = nullptr;
  eng::Sprite* foreground_ = nullptr;
};

extern GUI_Panal* gui_TC_17;
extern Main_Character_Prince* Character_TC_17;

}  // namespace vtr
