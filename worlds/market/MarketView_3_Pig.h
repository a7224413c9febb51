// Market scene 3 (level 3, first of two): a pig charges; the tiger mask is
// right.
#pragma once
#include "worlds/market/MarketScene.h"

namespace vtr {

class MarketView_3_Pig : public MarketScene {
 public:
  static eng::Scene* createScene();
  MarketView_3_Pig();
  bool init() override;
  void Right_Tool() override;
  void Wrong_Tool() override;
  void pig_enter();

 private:
  eng::SkeletonNode* pig_ = nullptr;
};

extern GUI_Panal* gui_Market3;
extern Main_Character_Prince* Character_Market3;

}  // namespace vtr
