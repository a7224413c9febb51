// Market scene 1 (level 1): a bull charges; the red cloth is right.
#pragma once
#include "worlds/market/MarketScene.h"

namespace vtr {

class MarketView_1_Bull : public MarketScene {
 public:
  static eng::Scene* createScene();
  MarketView_1_Bull();
  bool init() override;
  void Right_Tool() override;
  void Wrong_Tool() override;
  void Bull_Enter();

 private:
  // The set-up's log of the hero skeleton's animations.
  void logHeroAnimations();

  eng::SkeletonNode* bull_ = nullptr;
};

extern GUI_Panal* gui_Market1;
extern Main_Character_Prince* Character_Market1;

}  // namespace vtr
