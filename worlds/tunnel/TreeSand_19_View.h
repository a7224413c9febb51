// Tunnel level 39, scene 3: two sand heaps in the way; the shovel is right, the water jug is not.
#pragma once
#include "worlds/tunnel/TunnelScene.h"

namespace vtr {

class TreeSand_19_View : public TunnelScene {
 public:
  static eng::Scene* createScene();
  TreeSand_19_View();
  bool init() override;
  void Right_Tool() override;
  void Wrong_Tool() override;

 private:
  void walkOffStep();
  void growStep();

  eng::Sprite* background_ = nullptr;
  eng::Sprite* trees_[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
  eng::Sprite* frontSand_ = nullptr;
  eng::Sprite* backSand_ = nullptr;
  eng::SkeletonNode* growingTree_ = nullptr;
  eng::Sprite* foreground_ = nullptr;
};

extern GUI_Panal* gui_TS_19;
extern Main_Character_Prince* Character_TS_19;

}  // namespace vtr
