// Level 44, scene 3: a fox on the road, two more hidden; the dart is right,
// the meat wrong.
#pragma once
#include "worlds/road/RoadScene.h"

namespace vtr {

class Road_5_1 : public RoadScene {
 public:
  static eng::Scene* createScene();
  Road_5_1();
  bool init() override;
  void Right_Tool() override;
  void Wrong_Tool() override;
  void Fox_Goto_Character();

 private:
  eng::Sprite* background_ = nullptr;
  eng::SkeletonNode* fox_[3] = {};  // fox 1 walks in, foxes 2 and 3 wait hidden
  eng::Sprite* dust_ = nullptr;
  eng::Sprite* heroDust_ = nullptr;
};

extern GUI_Panal* gui_Road_5_1;
extern Main_Character_Prince* Character_Road_5_1;

}  // namespace vtr
