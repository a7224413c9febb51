// Palace scene 5 (level 24, first of two): a pit cuts the path; cement fills
// it from the bottom up, the board cracks under her.
#pragma once
#include "engine/progress.h"
#include "worlds/palace/PalaceScene.h"

namespace vtr {

class Palace_4_1 : public PalaceScene {
 public:
  static eng::Scene* createScene();
  Palace_4_1();
  bool init() override;
  void Right_Tool() override;
  void Wrong_Tool() override;

 private:
  eng::Sprite* background_ = nullptr;
  eng::ProgressTimer* cement_ = nullptr;
  eng::Sprite* container_ = nullptr;
  eng::Sprite* board_ = nullptr;
  eng::Sprite* pouring_ = nullptr;
};

extern GUI_Panal* gui_P41;
extern Main_Character_Prince* Character_P41;

}  // namespace vtr
