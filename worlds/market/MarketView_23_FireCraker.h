// Market scene 23 (level 10, third of four): a firecracker in the street;
// the wooden box is right, the paper box catches fire.
#pragma once
#include "engine/particle.h"
#include "worlds/market/MarketScene.h"

namespace vtr {

class MarketView_23_FireCraker : public MarketScene {
 public:
  static eng::Scene* createScene();
  MarketView_23_FireCraker();
  bool init() override;
  void Right_Tool() override;
  void Wrong_Tool() override;

 private:
  // Both paths walk the hero to the firecracker the same way; only the box
  // animation he uses differs.
  void walkToFirecracker(const char* boxAnimation);
  void runBox(const char* first, const char* second, const char* loop);

  eng::Sprite* firecracker_ = nullptr;
  eng::SkeletonNode* box_ = nullptr;
  eng::Sprite* fire_ = nullptr;
  eng::ParticleSystem* fireParticles_ = nullptr;
};

extern GUI_Panal* gui_Market23;
extern Main_Character_Prince* Character_Market23;

}  // namespace vtr
