// Market scene 7 (level 5, first of two): the kidnapper; magic is right,
// the gun is wrong.
#pragma once
#include <cstdint>

#include "engine/particle.h"
#include "worlds/market/MarketScene.h"

namespace vtr {

class MarketView_7_theif : public MarketScene {
 public:
  static eng::Scene* createScene();
  MarketView_7_theif();
  bool init() override;
  void Right_Tool() override;
  void Wrong_Tool() override;
  void Enter_Theif();

 private:
  eng::Sprite* foreground_ = nullptr;
  eng::Sprite* hall_ = nullptr;
  eng::SkeletonNode* thief_ = nullptr;
  eng::ParticleSystem* magic_ = nullptr;
  uint32_t thiefWalkSoundId_ = 0;
};

extern GUI_Panal* gui_Market7;
extern Main_Character_Prince* Character_Market7;

}  // namespace vtr
