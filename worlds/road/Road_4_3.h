// Level 44, scene 2: a coconut up a tree while the landscape scrolls; the
// gun and the third tool both bring it down, the axe is wrong.
#pragma once
#include "worlds/road/RoadScene.h"

namespace vtr {

class Road_4_3 : public RoadScene {
 public:
  static eng::Scene* createScene();
  Road_4_3();
  bool init() override;
  void Character_Walk_Road() override;
  void Right_Tool1() override;
  void Right_Tool2() override;
  void Wrong_Tool() override;
  void TreeFall();
  void CocoNut_Drink();
  // The walk-off, a step of this scene (not the hero's walk).
  void Character_Walk();

  eng::Layer* world() const { return world_; }

 private:
  eng::Layer* world_ = nullptr;  // the landscape and the hero
  eng::Sprite* background_ = nullptr;
  eng::Sprite* tree_ = nullptr;
  eng::SkeletonNode* treeAnim_ = nullptr;
  uint32_t treeSoundId_ = 0;
};

extern GUI_Panal* gui_Road_4_3;
extern Main_Character_Prince* Character_Road_4_3;

}  // namespace vtr
