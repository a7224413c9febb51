// Palace scene 4 (level 23, second of two): an evil plant blocks the way;
// the shower waters it, the spray makes it worse.
#pragma once
#include "worlds/palace/PalaceScene.h"

namespace vtr {

class S1_Palace_3_2 : public PalaceScene {
 public:
  static eng::Scene* createScene();
  S1_Palace_3_2();
  bool init() override;
  void Right_Tool() override;
  void Wrong_Tool() override;

 private:
  eng::Sprite* background_ = nullptr;
  eng::Sprite* plant_[3] = {};
  eng::Sprite* shower_ = nullptr;
  eng::Sprite* spray_ = nullptr;
};

extern GUI_Panal* gui_S1P32;
extern Main_Character_Prince* Character_S1P32;

}  // namespace vtr
