// Tunnel level 40, scene 3: a growling worm monster; the smelly shoes are right, the spear is not.
#pragma once
#include <cstdint>

#include "worlds/tunnel/TunnelScene.h"

namespace vtr {

class Worm_Monster_23_View : public TunnelScene {
 public:
  static eng::Scene* createScene();
  Worm_Monster_23_View();
  bool init() override;
  void Right_Tool() override;
  void Wrong_Tool() override;

 private:
  void monsterStep();
  void cheerStep();

  eng::Sprite* background_ = nullptr;
  eng::SkeletonNode* monster_ = nullptr;
  uint32_t monsterSoundId_ = 0;
  uint32_t shoeSoundId_ = 0;
};

extern GUI_Panal* gui_WM_23;
extern Main_Character_Prince* Character_WM_23;

}  // namespace vtr
