// Palace scene 8_1 (level 28): a wall in the way; the pill gives the
// heroine the strength to punch through it, the bomb only brings stones down.
#pragma once
#include "worlds/palace/PalaceScene.h"

namespace vtr {

class Palace_8_1 : public PalaceScene {
 public:
  static eng::Scene* createScene();
  Palace_8_1();
  bool init() override;
  void Right_Tool() override;
  void Wrong_Tool() override;
  // The wall gives way (right road).
  void Wall_Cracked();
  // The blast and the stones it brings down (wrong road).
  void BigStone_Effect();

 private:
  eng::Sprite* background_ = nullptr;
  eng::Sprite* wall_ = nullptr;
  eng::Sprite* cracks_[4] = {};
  eng::Sprite* rubble_[2] = {};
  eng::Sprite* bigStones_[6] = {};
  eng::Sprite* bomb_ = nullptr;
};

extern GUI_Panal* gui_P81;
extern Main_Character_Prince* Character_P81;

}  // namespace vtr
