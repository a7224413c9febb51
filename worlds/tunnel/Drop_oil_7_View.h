// Tunnel level 35, scene 1: spilt oil on the path; the right tool sucks the
// pool away, the match sets it alight.
#pragma once
#include "worlds/tunnel/TunnelScene.h"

namespace vtr {

class Drop_oil_7_View : public TunnelScene {
 public:
  static eng::Scene* createScene();
  Drop_oil_7_View();
  bool init() override;
  void Right_Tool() override;
  void Wrong_Tool() override;

 private:
  eng::Sprite* background_ = nullptr;
  eng::Sprite* oilPool_ = nullptr;
  eng::Sprite* drumOil_ = nullptr;
  eng::SkeletonNode* fire_ = nullptr;
  eng::Sprite* useTool_ = nullptr;
  eng::Vec2 useToolAt_{425, 386};
};

extern GUI_Panal* gui_DropOil7;
extern Main_Character_Prince* Character_DropOil7;

}  // namespace vtr
