// Market scene 19 (level 9, third of four): a garbage heap in the street;
// the vacuum cleaner is right, the matches set the street on fire.
#pragma once
#include <cstdint>

#include "engine/particle.h"
#include "worlds/market/MarketScene.h"

namespace vtr {

class MarketView_19_Garbage : public MarketScene {
 public:
  static eng::Scene* createScene();
  MarketView_19_Garbage();
  bool init() override;
  void Right_Tool() override;
  void Wrong_Tool() override;

 private:
  eng::SkeletonNode* garbage_ = nullptr;
  eng::Sprite* fires_[3] = {};
  eng::ParticleSystem* smokes_[3] = {};
};

extern GUI_Panal* gui_Market19;
extern Main_Character_Prince* Character_Market19;

}  // namespace vtr
