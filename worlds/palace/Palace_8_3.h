// Palace scene 8_3 (level 28): mice crowd the floor; the cheese gathers
// them, the cat only scares the heroine.
#pragma once
#include "engine/skeleton.h"
#include "worlds/palace/PalaceScene.h"

namespace vtr {

class Palace_8_3 : public PalaceScene {
 public:
  static constexpr int kMice = 8;

  static eng::Scene* createScene();
  Palace_8_3();
  bool init() override;
  void Right_Tool() override;
  void Wrong_Tool() override;
  // The mice come back around the cheeses; the next scene follows by a timer.
  void Mouse_EatChees();

 private:
  eng::Sprite* background_ = nullptr;
  eng::Sprite* cheeses_[3] = {};
  eng::SkeletonNode* mice_[kMice] = {};
  eng::Vec2 micePlaces_[kMice];
  eng::SkeletonNode* cat_ = nullptr;
};

extern GUI_Panal* gui_P83;
extern Main_Character_Prince* Character_P83;

}  // namespace vtr
