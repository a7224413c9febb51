// Tunnel level 40, scene 1: logs fall from the roof and burn; the extinguisher is right, the bucket is not.
#pragma once
#include <cstdint>

#include "worlds/tunnel/TunnelScene.h"

namespace vtr {

class Fire_21_View : public TunnelScene {
 public:
  static eng::Scene* createScene();
  Fire_21_View();
  bool init() override;
  void Right_Tool() override;
  void Wrong_Tool() override;
  // Stones and logs drop from the roof and the logs catch fire.
  void Enter_Effect();
  void Water_Animation();

 private:
  void hmmStep() override;
  void landingStep();
  void fireStep();
  void cheerStep();

  eng::Sprite* background_ = nullptr;
  eng::ParticleSystem* smokeBurst_ = nullptr;
  RoofFall roof_;
  eng::ParticleSystem* sparks_ = nullptr;
  eng::Sprite* bigStone_ = nullptr;
  eng::ParticleSystem* smoke_ = nullptr;
  eng::ParticleSystem* fire_ = nullptr;
  uint32_t fireSoundId_ = 0;
};

extern GUI_Panal* gui_Fire_21;
extern Main_Character_Prince* Character_Fire_21;

}  // namespace vtr
