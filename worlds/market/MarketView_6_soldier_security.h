// Market scene 6 (level 4, second of two): a guard soldier; hiding in the
// drum is right, creeping under the box is wrong.
#pragma once
#include <cstdint>

#include "worlds/market/MarketScene.h"

namespace vtr {

class MarketView_6_soldier_security : public MarketScene {
 public:
  static eng::Scene* createScene();
  MarketView_6_soldier_security();
  bool init() override;
  void Right_Tool() override;
  void Wrong_Tool() override;
  void Enter_Soilder();

 private:
  eng::SkeletonNode* soldier_ = nullptr;
  eng::SkeletonNode* drum_ = nullptr;
  uint32_t soldierWalkSoundId_ = 0;
};

extern GUI_Panal* gui_Market6;
extern Main_Character_Prince* Character_Market6;

}  // namespace vtr
