// Market scene 4 (level 3, second of two): a drunk man in the street; the
// box is right.
#pragma once
#include "worlds/market/MarketScene.h"

namespace vtr {

class MarketView_4_drunkman : public MarketScene {
 public:
  static eng::Scene* createScene();
  MarketView_4_drunkman();
  bool init() override;
  void Right_Tool() override;
  void Wrong_Tool() override;
  void Enter_DrunkMan();

 private:
  eng::SkeletonNode* drunkMan_ = nullptr;
};

extern GUI_Panal* gui_Market4;
extern Main_Character_Prince* Character_Market4;

}  // namespace vtr
