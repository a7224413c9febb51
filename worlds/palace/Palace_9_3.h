// Palace scene 9_3 (level 29): a fountain runs in the hall; the shampoo
// foams the way across, the screw tool floods the hall.
#pragma once
#include "engine/skeleton.h"
#include "worlds/palace/PalaceScene.h"

namespace vtr {

class Palace_9_3 : public PalaceScene {
 public:
  static eng::Scene* createScene();
  Palace_9_3();
  bool init() override;
  void Right_Tool() override;
  void Wrong_Tool() override;

 private:
  eng::Sprite* background_ = nullptr;
  eng::Sprite* fountainWater_ = nullptr;
  eng::Sprite* fountainTop_ = nullptr;
  eng::Sprite* fountainJet_ = nullptr;
  eng::SkeletonNode* foam_ = nullptr;
  eng::Sprite* shampoo_ = nullptr;
  eng::Sprite* screw_ = nullptr;
  eng::Sprite* flood_ = nullptr;
};

extern GUI_Panal* gui_P93;
extern Main_Character_Prince* Character_P93;

}  // namespace vtr
