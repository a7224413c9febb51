// Level 45, scene 3: a tornado by night; the carriage is right, the tent wrong.
#pragma once
#include "worlds/road/RoadScene.h"

namespace vtr {

class Road_6_1 : public RoadScene {
 public:
  static eng::Scene* createScene();
  Road_6_1();
  bool init() override;
  void Right_Tool() override;
  void Wrong_Tool() override;

 private:
  eng::Sprite* background_ = nullptr;
  eng::Sprite* darkness_ = nullptr;
  eng::Sprite* carriageFront_ = nullptr;
  eng::Sprite* carriageBack_ = nullptr;
  eng::SkeletonNode* tent_ = nullptr;
  eng::SkeletonNode* tornado_ = nullptr;
  eng::Sprite* moon_ = nullptr;
  eng::Sprite* sun_ = nullptr;
};

extern GUI_Panal* gui_Road_6_1;
extern Main_Character_Prince* Character_Road_6_1;

}  // namespace vtr
