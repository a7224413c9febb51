// Level 16, scene 1: which way to take; way B (tool 2) is right. The whole
// picture sits in a backdrop layer that scrolls under the buttons.
#pragma once
#include "engine/particle.h"
#include "worlds/river/RiverScene.h"

namespace vtr {

class River_5_1 : public RiverScene {
 public:
  static eng::Scene* createScene();
  River_5_1();
  bool init() override;
  void Right_Tool(int tag) override;
  void Prince_Go() override;
  void Wrong_Tool(int tag) override;

  eng::Layer* backdrop() const { return backdrop_; }

 private:
  eng::Layer* backdrop_ = nullptr;
  eng::ParticleSystem* dust_[2] = {};
};

extern GUI_Panal* gui_51;
extern Main_Character_Prince* Character_51;

}  // namespace vtr
