// Palace scene 1 (level 21): the heroine hangs from a rope; the knife is
// right, the lighter sets the rope on fire.
#pragma once
#include "worlds/palace/PalaceScene.h"

namespace vtr {

class S1_Palace_1 : public PalaceScene {
 public:
  static eng::Scene* createScene();
  S1_Palace_1();
  bool init() override;
  void Right_Tool() override;
  void Wrong_Tool() override;
  // The fall once the rope is cut, and the walk off to the right.
  void Prince_Go();

 private:
  eng::Sprite* background_ = nullptr;
  eng::Sprite* rope_ = nullptr;
  eng::Sprite* lighter_ = nullptr;
  eng::Sprite* knife_ = nullptr;
  eng::Sprite* fire_ = nullptr;
};

extern GUI_Panal* gui_S1P1;
extern Main_Character_Prince* Character_S1P1;

}  // namespace vtr
