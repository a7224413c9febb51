// Market scene 14 (level 8, first of three): an idle donkey; the load sends
// it trotting off, the grass only feeds it. No opening bubble.
#pragma once
#include "worlds/market/MarketScene.h"

namespace vtr {

class MarketView_14_Donkey : public MarketScene {
 public:
  static eng::Scene* createScene();
  MarketView_14_Donkey();
  bool init() override;
  void Right_Tool() override;
  void Wrong_Tool() override;

 private:
  eng::SkeletonNode* donkey_ = nullptr;
  eng::Sprite* grass_ = nullptr;
};

extern GUI_Panal* gui_Market14;
extern Main_Character_Prince* Character_Market14;

}  // namespace vtr
