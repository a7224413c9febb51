// Market scene 16 (level 8, last of three): the hungry hero at a food shop;
// the burger feeds him, the fries bring a squirrel.
#pragma once
#include "worlds/market/MarketScene.h"

namespace vtr {

class MarketView_16_Food_Shop : public MarketScene {
 public:
  static eng::Scene* createScene();
  MarketView_16_Food_Shop();
  bool init() override;
  void Right_Tool() override;
  void Wrong_Tool() override;

 private:
  eng::Sprite* shop_ = nullptr;
  eng::Sprite* burger1_ = nullptr;
  eng::Sprite* burger2_ = nullptr;
  eng::Sprite* fries_ = nullptr;
  eng::SkeletonNode* squirrel_ = nullptr;
};

extern GUI_Panal* gui_Market16;
extern Main_Character_Prince* Character_Market16;

}  // namespace vtr
