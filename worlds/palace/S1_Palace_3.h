// Palace scene 3 (level 23, first of two): a dark corridor barred by an iron
// stick; fire lights the torch and the stick drops, the lever opens the
// floor under her.
#pragma once
#include "worlds/palace/PalaceScene.h"

namespace vtr {

class S1_Palace_3 : public PalaceScene {
 public:
  static eng::Scene* createScene();
  S1_Palace_3();
  bool init() override;
  void Right_Tool() override;
  void Wrong_Tool() override;

 private:
  eng::Sprite* background_ = nullptr;
  eng::Sprite* torchFire_ = nullptr;
  eng::Sprite* trapdoor_ = nullptr;
  eng::Sprite* lever_ = nullptr;
  eng::Sprite* ironStick_ = nullptr;
  eng::Sprite* upper_ = nullptr;
};

extern GUI_Panal* gui_S1P3;
extern Main_Character_Prince* Character_S1P3;

}  // namespace vtr
