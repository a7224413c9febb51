// Market scene 13 (level 7, last of three): a tornado wrecks a fruit shop;
// the clock turns time back, the hammer only mends the torn part.
#pragma once
#include <cstdint>

#include "worlds/market/MarketScene.h"

namespace vtr {

class MarketView_13_Tornedo : public MarketScene {
 public:
  static eng::Scene* createScene();
  MarketView_13_Tornedo();
  bool init() override;
  void Right_Tool() override;
  void Wrong_Tool() override;
  void tornado_animation();
  void start_clock_sound();

 private:
  uint32_t clockTickId_ = 0;
  uint32_t hammerTapId_ = 0;
  eng::Sprite* shop_ = nullptr;
  eng::Sprite* shopUp_ = nullptr;
  eng::Sprite* tornado_ = nullptr;
  eng::Sprite* apple1_ = nullptr;
  eng::Sprite* apple2_ = nullptr;
  eng::Sprite* fruitBox_ = nullptr;
  eng::Vec2 apple1Landing_, apple2Landing_;
};

extern GUI_Panal* gui_Market13;
extern Main_Character_Prince* Character_Market13;

}  // namespace vtr
