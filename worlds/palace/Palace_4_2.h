// Palace scene 6 (level 24, second of two): a guard with a sword; the helmet
// takes her past him, the sword gets her struck.
#pragma once
#include "worlds/palace/PalaceScene.h"

namespace vtr {

class Palace_4_2 : public PalaceScene {
 public:
  static eng::Scene* createScene();
  Palace_4_2();
  bool init() override;
  void Right_Tool() override;
  void Wrong_Tool() override;

 private:
  eng::Sprite* background_ = nullptr;
  eng::Sprite* guard_ = nullptr;
};

extern GUI_Panal* gui_P42;
extern Main_Character_Prince* Character_P42;

}  // namespace vtr
