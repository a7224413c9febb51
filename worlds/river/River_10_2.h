// Level 20, scene 2: stones in the cave river; jumping the stones (tool 1) is right.
#pragma once
#include "worlds/river/RiverScene.h"

namespace vtr {

class River_10_2 : public RiverScene {
 public:
  static eng::Scene* createScene();
  River_10_2();
  bool init() override;
  void Right_Tool(int tag) override;
  void Prince_Go() override;
  void Wrong_Tool(int tag) override;
  void Water_Animation();

 private:
  // The hero steps off the raft, which stays behind.
  void leaveRaft();

  eng::Sprite* ceiling_ = nullptr;
  eng::Sprite* raft_ = nullptr;
  eng::Sprite* stone_[10] = {};
  uint32_t scareId_ = 0;
};

extern GUI_Panal* gui_10_2;
extern Main_Character_Prince* Character_10_2;

}  // namespace vtr
