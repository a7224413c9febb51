// Tunnel level 35, scene 2: a ghost floats in the tunnel; the right tool
// catches it, the cage does not hold it.
#pragma once
#include "worlds/tunnel/TunnelScene.h"

namespace vtr {

class Gost_8_View : public TunnelScene {
 public:
  static eng::Scene* createScene();
  Gost_8_View();
  bool init() override;
  void Right_Tool() override;
  void Wrong_Tool() override;

 private:
  eng::Sprite* background_ = nullptr;
  eng::Sprite* cageBack_ = nullptr;
  eng::SkeletonNode* ghost_ = nullptr;
  eng::Sprite* cageFront_ = nullptr;
};

extern GUI_Panal* gui_Gost8;
extern Main_Character_Prince* Character_Gost8;

}  // namespace vtr
