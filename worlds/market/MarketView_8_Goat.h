// Market scene 8 (level 5, second of two): a hungry goat; grass is right,
// the flower from the worker's pot is wrong.
#pragma once
#include "worlds/market/MarketScene.h"

namespace vtr {

class MarketView_8_Goat : public MarketScene {
 public:
  static eng::Scene* createScene();
  MarketView_8_Goat();
  bool init() override;
  void Right_Tool() override;
  void Wrong_Tool() override;
  void Enter_Goat();
  void Enter_Worker();

 private:
  eng::Sprite* grass_ = nullptr;
  eng::Sprite* pot_ = nullptr;
  eng::Sprite* flower_ = nullptr;
  eng::SkeletonNode* goat_ = nullptr;
  eng::SkeletonNode* worker_ = nullptr;
};

extern GUI_Panal* gui_Market8;
extern Main_Character_Prince* Character_Market8;

}  // namespace vtr
