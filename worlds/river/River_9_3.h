// Level 19, scene 4: a cage drops onto the raft; tool 1 lifts it.
#pragma once
#include "worlds/river/RiverScene.h"

namespace vtr {

class River_9_3 : public RiverScene {
 public:
  static eng::Scene* createScene();
  River_9_3();
  bool init() override;
  void Ship_Come() override;
  void Right_Tool(int tag) override;
  void Ship_Out() override;
  void Wrong_Tool(int tag) override;

 private:
  eng::Sprite* step_ = nullptr;
  eng::Sprite* cage_[3] = {};
  eng::Sprite* stone_[5] = {};
  eng::Sprite* splash_ = nullptr;
};

extern GUI_Panal* gui_River_9_3;
extern Main_Character_Prince* Character_River_9_3;

}  // namespace vtr
