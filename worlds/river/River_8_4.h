// Level 19, scene 1: bees over the raft; the cigar (tool 2) is right.
#pragma once
#include "worlds/river/RiverScene.h"

namespace vtr {

class River_8_4 : public RiverScene {
 public:
  static eng::Scene* createScene();
  River_8_4();
  bool init() override;
  void Right_Tool(int tag) override;
  void Prince_Go() override;
  void Wrong_Tool(int tag) override;
  // A right verdict silences the bees first.
  void Wrong_Right_Check(bool right, int tag) override;

 private:
  eng::Sprite* sky_ = nullptr;
  uint32_t beeId_ = 0;
};

extern GUI_Panal* gui_84;
extern Main_Character_Prince* Character_84;

}  // namespace vtr
