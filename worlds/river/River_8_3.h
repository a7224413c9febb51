// Level 18, scene 4: a tree falls across the river; the axe (tool 1) is right.
#pragma once
#include "worlds/river/RiverScene.h"

namespace vtr {

class River_8_3 : public RiverScene {
 public:
  static eng::Scene* createScene();
  River_8_3();
  bool init() override;
  void Right_Tool(int tag) override;
  void Prince_Go() override;
  void Wrong_Tool(int tag) override;

 private:
  eng::Sprite* backdrop_ = nullptr;
  eng::Sprite* tree_ = nullptr;
  eng::Sprite* sawCut_ = nullptr;
  eng::Sprite* cut1_ = nullptr;
  eng::Sprite* cut2_ = nullptr;
  eng::ParticleSystem* sawdust_ = nullptr;
  uint32_t sawId_ = 0;
};

extern GUI_Panal* gui_83;
extern Main_Character_Prince* Character_83;

}  // namespace vtr
