// Market scene 20 (level 9, last of four): a shop is on fire; rain is right,
// fuel sets more of the street alight.
#pragma once
#include <cstdint>

#include "engine/particle.h"
#include "worlds/market/MarketScene.h"

namespace vtr {

class MarketView_20_Fire : public MarketScene {
 public:
  static eng::Scene* createScene();
  MarketView_20_Fire();
  bool init() override;
  void Right_Tool() override;
  void Wrong_Tool() override;

 private:
  eng::Sprite* apple1_ = nullptr;
  eng::Sprite* apple2_ = nullptr;
  eng::Sprite* fruitBox_ = nullptr;
  eng::Sprite* shop_ = nullptr;
  eng::Sprite* shopRoof_ = nullptr;
  eng::ParticleSystem* smokes_[3] = {};
  eng::Sprite* fires_[10] = {};
  eng::ParticleSystem* rain_ = nullptr;
  uint32_t rainSoundId_ = 0;
};

extern GUI_Panal* gui_Market20;
extern Main_Character_Prince* Character_Market20;

}  // namespace vtr
