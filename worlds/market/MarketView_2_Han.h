// Market scene 2 (level 2): a hen and her chicks block the way; the
// grasshopper is right.
#pragma once
#include "worlds/market/MarketScene.h"

namespace vtr {

class MarketView_2_Han : public MarketScene {
 public:
  static eng::Scene* createScene();
  MarketView_2_Han();
  bool init() override;
  void Right_Tool() override;
  void Wrong_Tool() override;
  void Enter_Hen();

 private:
  eng::Sprite* foodBowl_ = nullptr;
  eng::SkeletonNode* hen_ = nullptr;
  eng::SkeletonNode* grassHopper_ = nullptr;
  eng::SkeletonNode* chicks_[3] = {};
  eng::Vec2 chickPlaces_[3];
};

extern GUI_Panal* gui_Market2;
extern Main_Character_Prince* Character_Market2;

}  // namespace vtr
