// Palace scene 9_2 (level 29): sparking cables over the way; the magic
// carries the heroine past them, the stick gives her a shock. The scene
// leaves input to the panel and its own back key does nothing.
#pragma once
#include "worlds/palace/PalaceScene.h"

namespace vtr {

class Palace_9_2 : public PalaceScene {
 public:
  static eng::Scene* createScene();
  Palace_9_2();
  bool init() override;
  void Right_Tool() override;
  void Wrong_Tool() override;

 private:
  eng::Sprite* background_ = nullptr;
  eng::Sprite* sparks_[2] = {};
  eng::Sprite* overlay_ = nullptr;
  uint32_t butterflySoundId_ = 0;
};

extern GUI_Panal* gui_P92;
extern Main_Character_Prince* Character_P92;

}  // namespace vtr
