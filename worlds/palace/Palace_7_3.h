// Palace scene 7_3 (level 27): a king asleep; the pillow steps carry the
// heroine past him, the horn wakes him.
#pragma once
#include "engine/particle.h"
#include "worlds/palace/PalaceScene.h"

namespace vtr {

class Palace_7_3 : public PalaceScene {
 public:
  static eng::Scene* createScene();
  Palace_7_3();
  bool init() override;
  void Right_Tool() override;
  void Wrong_Tool() override;

 private:
  eng::Sprite* background_ = nullptr;
  eng::ParticleSystem* sleeping_ = nullptr;
  eng::Sprite* king_ = nullptr;
  eng::Sprite* blanket_ = nullptr;
  uint32_t hornSoundId_ = 0;
};

extern GUI_Panal* gui_P73;
extern Main_Character_Prince* Character_P73;

}  // namespace vtr
