// Level 15, scene 3: hungry on the raft; the arrow is right.
#pragma once
#include "worlds/river/RiverScene.h"

namespace vtr {

class River_4_3 : public RiverScene {
 public:
  static eng::Scene* createScene();
  River_4_3();
  bool init() override;
  void Right_Tool(int tag) override;
  void Prince_Go() override;
  void Wrong_Tool(int tag) override;
};

extern GUI_Panal* gui_43;
extern Main_Character_Prince* Character_43;

}  // namespace vtr
