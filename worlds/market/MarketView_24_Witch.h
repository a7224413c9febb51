// Market scene 24 (level 10, last of four): a witch beside a flower pot;
// letting her smell the rose is right, taking it from her is wrong.
#pragma once
#include <functional>
#include <vector>

#include "worlds/market/MarketScene.h"

namespace vtr {

class MarketView_24_Witch : public MarketScene {
 public:
  static eng::Scene* createScene();
  MarketView_24_Witch();
  bool init() override;
  void Right_Tool() override;
  void Wrong_Tool() override;
  void Enter_Witch();

 private:
  // Both paths start with the hero walking up to the witch: on arrival the
  // walk stops and `there` runs on her cleared tracks; two seconds later
  // `then` goes on.
  void walkToWitch(std::function<void()> there, std::vector<eng::ActionPtr> then);
  // The rose hides after `hideAfter`, then the give, sneeze and fall sounds.
  void roseSounds(double hideAfter, double sneezeAfter);

  eng::Sprite* pot_ = nullptr;
  eng::Sprite* rose_ = nullptr;
  eng::SkeletonNode* witch_ = nullptr;
};

extern GUI_Panal* gui_Market24;
extern Main_Character_Prince* Character_Market24;

}  // namespace vtr
