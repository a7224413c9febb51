// Level 41: a tree stands in the way; the axe is right, fire is wrong.
#pragma once
#include "worlds/road/RoadScene.h"

namespace vtr {

class Road_View_1 : public RoadScene {
 public:
  static eng::Scene* createScene();
  Road_View_1();
  bool init() override;
  void Right_Tool(int tag) override;
  void Wrong_Tool(int tag) override;
  void Prince_Go() override;

 private:
  eng::Sprite* background_ = nullptr;
  eng::SkeletonNode* toolAnim_ = nullptr;  // the tree with the axe or the fire
  uint32_t fireSoundId_ = 0;
};

extern GUI_Panal* gui_RV_1;
extern Main_Character_Prince* Character_RV_1;

}  // namespace vtr
