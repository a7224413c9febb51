// Palace scene 8_2 (level 28): a passage under watch; the box hides the
// heroine all the way across, the fruits leave her standing in the open.
#pragma once
#include "engine/skeleton.h"
#include "worlds/palace/PalaceScene.h"

namespace vtr {

class Palace_8_2 : public PalaceScene {
 public:
  static eng::Scene* createScene();
  Palace_8_2();
  bool init() override;
  void Right_Tool() override;
  void Wrong_Tool() override;

 private:
  eng::Sprite* background_ = nullptr;
  eng::SkeletonNode* watch_ = nullptr;
};

extern GUI_Panal* gui_P82;
extern Main_Character_Prince* Character_P82;

}  // namespace vtr
