// Level 17, scene 2: a snake waits in the tree by the river; the eagle is right.
#pragma once
#include "worlds/river/RiverScene.h"

namespace vtr {

class River_6_3 : public RiverScene {
 public:
  static eng::Scene* createScene();
  River_6_3();
  bool init() override;
  void Right_Tool(int tag) override;
  void Wrong_Tool(int tag) override;
  void Prince_Go() override;

 private:
  // The snake leaves the tree and bites.
  void Snake_Strike();

  eng::Sprite* upperBg_ = nullptr;
  eng::SkeletonNode* snake_ = nullptr;
  eng::SkeletonNode* eagle_ = nullptr;
  eng::SkeletonNode* rat_ = nullptr;
};

extern GUI_Panal* gui_63;
extern Main_Character_Prince* Character_63;

}  // namespace vtr
