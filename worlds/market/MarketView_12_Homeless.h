// Market scene 12 (level 7, second of three): a hungry homeless man; the
// banana is right, the bag is thrown back at the hero.
#pragma once
#include <cstdint>

#include "worlds/market/MarketScene.h"

namespace vtr {

class MarketView_12_Homeless : public MarketScene {
 public:
  static eng::Scene* createScene();
  MarketView_12_Homeless();
  bool init() override;
  void Right_Tool() override;
  void Wrong_Tool() override;

 private:
  eng::SkeletonNode* homeless_ = nullptr;
  uint32_t toolWalkSoundId_ = 0;
};

extern GUI_Panal* gui_Market12;
extern Main_Character_Prince* Character_Market12;

}  // namespace vtr
