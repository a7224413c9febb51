// Market scene 21 (level 10, first of four): a cat cries high up in a tree;
// the trampoline is right, striking the tree brings down the bees.
#pragma once
#include <cstdint>

#include "worlds/market/MarketScene.h"

namespace vtr {

class MarketView_21_Cat : public MarketScene {
 public:
  static eng::Scene* createScene();
  MarketView_21_Cat();
  bool init() override;
  // Also stops the cat's cry 1.0 s later.
  void Button_Come() override;
  void Right_Tool() override;
  void Wrong_Tool() override;

 private:
  eng::Sprite* treeParts_[3] = {};
  eng::Sprite* trampoline_ = nullptr;
  eng::SkeletonNode* cat_ = nullptr;
  eng::SkeletonNode* bees_ = nullptr;
  uint32_t catSoundId_ = 0;
};

extern GUI_Panal* gui_Market21;
extern Main_Character_Prince* Character_Market21;

}  // namespace vtr
