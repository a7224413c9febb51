// Palace scene 10_3 (level 30): a low passage; the drink shrinks the
// heroine so that she walks through, the other tool leaves her stuck.
#pragma once
#include "worlds/palace/PalaceScene.h"

namespace vtr {

class Palace_10_3 : public PalaceScene {
 public:
  static eng::Scene* createScene();
  Palace_10_3();
  bool init() override;
  void Right_Tool() override;
  void Wrong_Tool() override;

 private:
  eng::Sprite* background_ = nullptr;
  eng::Sprite* stuckTool_ = nullptr;
  eng::Sprite* foreground_ = nullptr;
  eng::Sprite* fullForeground_ = nullptr;
};

extern GUI_Panal* gui_P103;
extern Main_Character_Prince* Character_P103;

}  // namespace vtr
