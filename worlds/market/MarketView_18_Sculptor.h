// Market scene 18 (level 9, second of four): a sculptor and his stones; the
// hammer is right, the axe smashes the stones.
#pragma once
#include "worlds/market/MarketScene.h"

namespace vtr {

class MarketView_18_Sculptor : public MarketScene {
 public:
  static eng::Scene* createScene();
  MarketView_18_Sculptor();
  bool init() override;
  void Right_Tool() override;
  void Wrong_Tool() override;
  // Shows the hammer effect and loops its nine pictures until a tool's
  // closing step stops it.
  void Frame_Animation();

 private:
  // The closing step both tools share: the work sounds and the effect stop,
  // the sculptor steps to (530, 399).
  void stopWork();

  eng::Sprite* stones_[3] = {};
  eng::Sprite* brokenStones_[3] = {};
  eng::Sprite* hammerEffect_ = nullptr;
  eng::SkeletonNode* sculptor_ = nullptr;
};

extern GUI_Panal* gui_Market18;
extern Main_Character_Prince* Character_Market18;

}  // namespace vtr
