// Level 15, scene 2: the bamboo raft; the bamboo cutter is right.
#pragma once
#include "worlds/river/RiverScene.h"

namespace vtr {

class River_4_2 : public RiverScene {
 public:
  static eng::Scene* createScene();
  River_4_2();
  bool init() override;
  void Character_RideDone();
  void Button_Come() override;
  void Right_Tool(int tag) override;
  void Boat_Make();
  void Ship_Out() override;
  void Wrong_Tool(int tag) override;

 private:
  // Runs the timed chains that lead from one stage to the next and to the verdict.
  eng::Sprite* step_ = nullptr;
  eng::Sprite* fullBamboo_ = nullptr;
  // The cut pieces, shown 3.6 seconds after the right tap and hidden again 1 second into
  // Boat_Make().
  eng::Sprite* cuts_[4] = {};
  eng::Sprite* raft_ = nullptr;
  eng::Sprite* blast_ = nullptr;
};

extern GUI_Panal* gui_River_4_2;
extern Main_Character_Prince* Character_River_4_2;

}  // namespace vtr
