// Market scene 22 (level 10, second of four): a dog sleeps in the way; the
// gramophone lets the hero run past, the loudspeaker wakes the dog.
#pragma once
#include <cstdint>

#include "engine/particle.h"
#include "worlds/market/MarketScene.h"

namespace vtr {

class MarketView_22_Sleeping_Dog : public MarketScene {
 public:
  static eng::Scene* createScene();
  MarketView_22_Sleeping_Dog();
  bool init() override;
  void Right_Tool() override;
  void Wrong_Tool() override;

 private:
  eng::Sprite* speaker_ = nullptr;
  eng::ParticleSystem* musicNotes_ = nullptr;
  eng::Sprite* gramophone_ = nullptr;
  eng::SkeletonNode* dog_ = nullptr;
  uint32_t deviceSoundId_ = 0;
  uint32_t sleepSoundId_ = 0;
  uint32_t scareSoundId_ = 0;  // the hero's looped fright at the barking
};

extern GUI_Panal* gui_Market22;
extern Main_Character_Prince* Character_Market22;

}  // namespace vtr
