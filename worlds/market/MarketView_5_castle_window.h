// Market scene 5 (level 4, first of two): an octopus at a shop window; the
// sword is right, the throw is wrong.
#pragma once
#include "worlds/market/MarketScene.h"

namespace vtr {

class MarketView_5_castle_window : public MarketScene {
 public:
  static eng::Scene* createScene();
  MarketView_5_castle_window();
  bool init() override;
  void Right_Tool() override;
  void Wrong_Tool() override;
  void Enter_Octopus();

 private:
  eng::Sprite* shop_ = nullptr;
  eng::Sprite* shopUp_ = nullptr;
  eng::Sprite* foreground_ = nullptr;
  eng::Sprite* apples_[2] = {nullptr, nullptr};
  eng::Vec2 appleLanding_[2];
  eng::SkeletonNode* octopus_ = nullptr;
};

extern GUI_Panal* gui_Market5;
extern Main_Character_Prince* Character_Market5;

}  // namespace vtr
