// Market scene 17 (level 9, first of four): a rabbit blocks the way; the
// carrot is right, the magic stick only brings more rabbits.
#pragma once
#include "worlds/market/MarketScene.h"

namespace vtr {

class MarketView_17_Rabbit : public MarketScene {
 public:
  static eng::Scene* createScene();
  MarketView_17_Rabbit();
  bool init() override;
  void Right_Tool() override;
  void Wrong_Tool() override;
  void Rabbit_Enter();

 private:
  // Shows a trick rabbit and runs it to `to`, where it turns to face left and idles.
  void trickRabbitOut(eng::SkeletonNode* rabbit, eng::Vec2 to);

  eng::Sprite* carrotBox_ = nullptr;
  eng::SkeletonNode* rabbit_ = nullptr;  // the street rabbit
  eng::SkeletonNode* trickRabbit1_ = nullptr;
  eng::SkeletonNode* trickRabbit2_ = nullptr;
};

extern GUI_Panal* gui_Market17;
extern Main_Character_Prince* Character_Market17;

}  // namespace vtr
