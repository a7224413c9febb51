// Level 19, scene 3: trash blocks the river; the planks (tool 2) are right.
#pragma once
#include "worlds/river/RiverScene.h"

namespace vtr {

class River_9_2 : public RiverScene {
 public:
  static eng::Scene* createScene();
  River_9_2();
  bool init() override;
  void Right_Tool(int tag) override;
  void Prince_Go() override;
  void Wrong_Tool(int tag) override;

 private:
  eng::Sprite* sky_ = nullptr;
  eng::Sprite* trash1_ = nullptr;
  eng::Sprite* trash2_ = nullptr;
  eng::Sprite* plank1_ = nullptr;
  eng::Sprite* plank2_ = nullptr;
};

extern GUI_Panal* gui_92;
extern Main_Character_Prince* Character_92;

}  // namespace vtr
