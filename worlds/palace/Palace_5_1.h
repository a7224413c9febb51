// Palace scene 7 (level 25, first of two): cut it or fix it; the hair pin
// is right, the scissors are not.
#pragma once
#include "engine/skeleton.h"
#include "worlds/palace/PalaceScene.h"

namespace vtr {

class Palace_5_1 : public PalaceScene {
 public:
  static eng::Scene* createScene();
  Palace_5_1();
  bool init() override;
  void Right_Tool() override;
  void Wrong_Tool() override;

 private:
  eng::Sprite* background_ = nullptr;
  eng::SkeletonNode* figure_ = nullptr;
};

extern GUI_Panal* gui_P51;
extern Main_Character_Prince* Character_P51;

}  // namespace vtr
