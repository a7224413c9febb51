// Palace scene 6_2 (level 26): a room in darkness; the candle is wrong, the
// lantern lights the way.
#pragma once
#include "worlds/palace/PalaceScene.h"

namespace vtr {

class Palace_6_2 : public PalaceScene {
 public:
  static eng::Scene* createScene();
  Palace_6_2();
  bool init() override;
  void Right_Tool() override;
  void Wrong_Tool() override;

 private:
  eng::Sprite* background_ = nullptr;
  eng::Sprite* darkness_ = nullptr;
};

extern GUI_Panal* gui_P62;
extern Main_Character_Prince* Character_P62;

}  // namespace vtr
