// Tunnel level 38, scene 1: a spider in its web; the fly is right, the spray is not.
#pragma once
#include "worlds/tunnel/TunnelScene.h"

namespace vtr {

class Spider_14_View : public TunnelScene {
 public:
  static eng::Scene* createScene();
  Spider_14_View();
  bool init() override;
  void Right_Tool() override;
  void Wrong_Tool() override;

 private:
  eng::Sprite* background_ = nullptr;
  eng::SkeletonNode* fly_ = nullptr;
  eng::SkeletonNode* spider_ = nullptr;
  eng::Sprite* can_ = nullptr;
  uint32_t spraySoundId_ = 0;
};

extern GUI_Panal* gui_Spider14;
extern Main_Character_Prince* Character_Spider14;

}  // namespace vtr
