// Palace scene 7_2 (level 27): a burning door and a soldier on guard; the
// fan spreads the fire, the oil sets the soldier alight and he runs off.
#pragma once
#include "engine/particle.h"
#include "engine/skeleton.h"
#include "worlds/palace/PalaceScene.h"

namespace vtr {

class Palace_7_2 : public PalaceScene {
 public:
  static eng::Scene* createScene();
  Palace_7_2();
  bool init() override;
  void Right_Tool() override;
  void Wrong_Tool() override;

 private:
  // A fire picture burning its frames without end from the start.
  eng::Sprite* addFire(eng::Node* parent, const char* prefix, int frames, eng::Vec2 at, float scale);

  eng::Sprite* background_ = nullptr;
  eng::Sprite* door_ = nullptr;
  eng::Sprite* doorFire_ = nullptr;
  eng::Sprite* ribbonFire_ = nullptr;
  eng::Sprite* rightFire_ = nullptr;
  eng::Sprite* leftFire_ = nullptr;
  eng::SkeletonNode* soldier_ = nullptr;
  eng::Sprite* soldierFire_ = nullptr;
  eng::ParticleSystem* pouring_ = nullptr;
  eng::Sprite* fan_ = nullptr;
  eng::Sprite* oil_ = nullptr;
  uint32_t fanSoundId_ = 0;
};

extern GUI_Panal* gui_P72;
extern Main_Character_Prince* Character_P72;

}  // namespace vtr
