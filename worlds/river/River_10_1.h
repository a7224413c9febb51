// Level 20, scene 1: a padlocked cave gate; the coin (tool 1) opens it.
#pragma once
#include "worlds/river/RiverScene.h"

namespace vtr {

class River_10_1 : public RiverScene {
 public:
  static eng::Scene* createScene();
  River_10_1();
  bool init() override;
  void Right_Tool(int tag) override;
  void Prince_Go() override;
  void Wrong_Tool(int tag) override;

 private:
  eng::Sprite* sky_ = nullptr;
  eng::Sprite* gate_ = nullptr;
  eng::Sprite* padlock_ = nullptr;
};

extern GUI_Panal* gui_10_1;
extern Main_Character_Prince* Character_10_1;

}  // namespace vtr
