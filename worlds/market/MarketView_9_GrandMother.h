// Market scene 9 (level 6, first of two): a grandmother falls in the market;
// the drink is right, the medicine turns her green.
#pragma once
#include "worlds/market/MarketScene.h"

namespace vtr {

class MarketView_9_GrandMother : public MarketScene {
 public:
  static eng::Scene* createScene();
  MarketView_9_GrandMother();
  bool init() override;
  void Right_Tool() override;
  void Wrong_Tool() override;
  void Enter_GrandMother();
  void Green_Mask_On();
  void Drink_Animation();

 private:
  eng::SkeletonNode* grandMother_ = nullptr;
  uint32_t sighSoundId_ = 0;  // the hero's sad sigh as she sits
};

extern GUI_Panal* gui_Market9;
extern Main_Character_Prince* Character_Market9;

}  // namespace vtr
