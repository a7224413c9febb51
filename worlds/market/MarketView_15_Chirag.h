// Market scene 15 (level 8, second of three): a magic lamp hangs high up;
// the rope brings it down, the bare hand gets the hero hurt.
#pragma once
#include <cstdint>

#include "worlds/market/MarketScene.h"

namespace vtr {

class MarketView_15_Chirag : public MarketScene {
 public:
  static eng::Scene* createScene();
  MarketView_15_Chirag();
  bool init() override;
  void Right_Tool() override;
  void Wrong_Tool() override;

 private:
  uint32_t walkOffSoundId_ = 0;
  eng::Sprite* lamp_ = nullptr;
};

extern GUI_Panal* gui_Market15;
extern Main_Character_Prince* Character_Market15;

}  // namespace vtr
