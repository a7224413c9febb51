// Tunnel level 38, scene 2: a fox on the path; the fire lamp is right, the gun is not.
#pragma once
#include <cstdint>

#include "worlds/tunnel/TunnelScene.h"

namespace vtr {

class Jungle_Animals_15_View : public TunnelScene {
 public:
  static eng::Scene* createScene();
  Jungle_Animals_15_View();
  bool init() override;
  void Right_Tool() override;
  void Wrong_Tool() override;
  // The whole success story: the fox leaves, the hero cheers and walks off.
  void Prince_Go();

 private:
  void walkSoundStep() override;
  void hmmStep() override;
  void stuckStep();

  eng::Sprite* background_ = nullptr;
  eng::SkeletonNode* fox_ = nullptr;
  uint32_t foxSoundId_ = 0;
};

extern GUI_Panal* gui_JA_15;
extern Main_Character_Prince* Character_JA_15;

}  // namespace vtr
