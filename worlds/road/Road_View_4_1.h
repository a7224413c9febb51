// Level 44, scene 1: a knight steps in; the knife is right, the bow wrong.
#pragma once
#include "worlds/road/RoadScene.h"

namespace vtr {

class Road_View_4_1 : public RoadScene {
 public:
  static eng::Scene* createScene();
  Road_View_4_1();
  bool init() override;
  void Right_Tool(int tag) override;
  void Wrong_Tool(int tag) override;
  void Prince_Go() override;

 private:
  eng::Sprite* background_ = nullptr;
  eng::SkeletonNode* knight_ = nullptr;
};

extern GUI_Panal* gui_Road_4_1;
extern Main_Character_Prince* Character_Road_4_1;

}  // namespace vtr
