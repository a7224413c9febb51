// Market scene 11 (level 7, first of three): the hero stands in a storm; the
// umbrella is right, walking on under the storm sets the tree on fire.
#pragma once
#include <cstdint>

#include "engine/particle.h"
#include "worlds/market/MarketScene.h"

namespace vtr {

class MarketView_11_Rain : public MarketScene {
 public:
  static eng::Scene* createScene();
  MarketView_11_Rain();
  bool init() override;
  void Right_Tool() override;
  void Wrong_Tool() override;

 private:
  // The strike on one side of the tree: flash, then the part burns.
  void strike(int side, double after);

  uint32_t rainSoundId_ = 0;
  eng::ParticleSystem* rain_ = nullptr;
  eng::ParticleSystem* smokes_[2] = {};
  eng::ParticleSystem* fireParticles_[2] = {};
  eng::Sprite* flashes_[2] = {};
  eng::Sprite* treeParts_[3] = {};
  eng::Sprite* fireSprites_[2] = {};
  eng::Sprite* thunder_ = nullptr;
};

extern GUI_Panal* gui_Market11;
extern Main_Character_Prince* Character_Market11;

}  // namespace vtr
