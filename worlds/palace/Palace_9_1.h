// Palace scene 9_1 (level 29): a dark hall; the torch lifts the dark only
// for a while, the fire stones light a stick that keeps burning.
#pragma once
#include "worlds/palace/PalaceScene.h"

namespace vtr {

class Palace_9_1 : public PalaceScene {
 public:
  static eng::Scene* createScene();
  Palace_9_1();
  bool init() override;
  void Right_Tool() override;
  void Wrong_Tool() override;

 private:
  eng::Sprite* background_ = nullptr;
  eng::Sprite* fireStick_ = nullptr;
  eng::Sprite* darkness_ = nullptr;
};

extern GUI_Panal* gui_P91;
extern Main_Character_Prince* Character_P91;

}  // namespace vtr
