// Palace scene 8 (level 25, second of two): a closed palace door; the right
// tool opens it, the key does not.
#pragma once
#include "worlds/palace/PalaceScene.h"

namespace vtr {

class Palace_5_2 : public PalaceScene {
 public:
  static eng::Scene* createScene();
  Palace_5_2();
  bool init() override;
  void Right_Tool() override;
  void Wrong_Tool() override;

 private:
  eng::Sprite* background_ = nullptr;
  eng::Sprite* door_ = nullptr;
  eng::Sprite* doorFront_ = nullptr;
  eng::Sprite* rightSecond_ = nullptr;
  eng::Sprite* key_ = nullptr;
  eng::Sprite* rightInUse_ = nullptr;
};

extern GUI_Panal* gui_P52;
extern Main_Character_Prince* Character_P52;

}  // namespace vtr
