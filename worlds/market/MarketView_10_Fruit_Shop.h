// Market scene 10 (level 6, second of two): the hero wants an apple from the
// fruit shop; the diamond buys it, the rose brings bees to the worker.
#pragma once
#include <cstdint>

#include "worlds/market/MarketScene.h"

namespace vtr {

class MarketView_10_Fruit_Shop : public MarketScene {
 public:
  static eng::Scene* createScene();
  MarketView_10_Fruit_Shop();
  bool init() override;
  void Right_Tool() override;
  void Wrong_Tool() override;
  void Enter_Worker();

 private:
  uint32_t toolWalkSoundId_ = 0;
  eng::SkeletonNode* worker_ = nullptr;
};

extern GUI_Panal* gui_Market10;
extern Main_Character_Prince* Character_Market10;

}  // namespace vtr
