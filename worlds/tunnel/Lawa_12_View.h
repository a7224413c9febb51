// Tunnel level 37, scene 2: lava across the floor; tool 2 bridges it, tool 1 burns.
#pragma once
#include "worlds/tunnel/TunnelScene.h"

namespace vtr {

class Lawa_12_View : public TunnelScene {
 public:
  static eng::Scene* createScene();
  Lawa_12_View();
  bool init() override;
  void Right_Tool() override;
  void Wrong_Tool() override;

 private:
  eng::Sprite* background_ = nullptr;
  eng::Sprite* useTool_[2] = {nullptr, nullptr};
  eng::Vec2 useToolAt_[2];
  eng::SkeletonNode* fire_ = nullptr;
};

extern GUI_Panal* gui_Lawa12;
extern Main_Character_Prince* Character_Lawa12;

}  // namespace vtr
