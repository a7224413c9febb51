// Palace scene 10_1 (level 30): a hole in the floor; the magic light takes
// the heroine down and up again on the far side, the poured water lets her
// fall through.
#pragma once
#include "engine/progress.h"
#include "worlds/palace/PalaceScene.h"

namespace vtr {

class Palace_10_1 : public PalaceScene {
 public:
  static eng::Scene* createScene();
  Palace_10_1();
  bool init() override;
  void Right_Tool() override;
  void Wrong_Tool() override;
  // The second half of the right road: she rises at the far side and walks off.
  void Go_Caracter();

 private:
  eng::Sprite* background_ = nullptr;
  eng::Sprite* floorHole_ = nullptr;
  eng::ProgressTimer* water_ = nullptr;
  eng::Sprite* lightTool_ = nullptr;
  eng::Sprite* vessel_ = nullptr;
  eng::Sprite* waterfall_ = nullptr;
  eng::Sprite* foreground_ = nullptr;
  eng::Sprite* magicHole_ = nullptr;
  eng::Sprite* light_ = nullptr;
  uint32_t pourSoundId_ = 0;
};

extern GUI_Panal* gui_P101;
extern Main_Character_Prince* Character_P101;

}  // namespace vtr
