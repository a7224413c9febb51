// Palace scene 10_2 (level 30): a dragon blocks the room; the camera's
// flash dazzles it, the hammer only angers it.
#pragma once
#include "engine/skeleton.h"
#include "worlds/palace/PalaceScene.h"

namespace vtr {

class Palace_10_2 : public PalaceScene {
 public:
  static eng::Scene* createScene();
  Palace_10_2();
  bool init() override;
  void Right_Tool() override;
  void Wrong_Tool() override;

 private:
  eng::Sprite* background_ = nullptr;
  eng::SkeletonNode* dragon_ = nullptr;
};

extern GUI_Panal* gui_P102;
extern Main_Character_Prince* Character_P102;

}  // namespace vtr
