// Level 11: crossing the river; the fan boat is right.
#pragma once
#include "worlds/river/RiverScene.h"

namespace vtr {

class River_1_1 : public RiverScene {
 public:
  static eng::Scene* createScene();
  River_1_1();
  bool init() override;
  void Right_Tool(int tag) override;
  void Wrong_Tool(int tag) override;
  void onTouchEnded(eng::Touch* t) override;

 private:
  eng::Sprite* backdrop_ = nullptr;
  eng::Sprite* fanBoat_ = nullptr;
};

extern GUI_Panal* gui_River_1_1;
extern Main_Character_Prince* Character_River_1_1;

}  // namespace vtr
