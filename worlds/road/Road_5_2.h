// Level 45, scene 1: night falls on the road; the fire stones are right, the
// lamp wrong.
#pragma once
#include "worlds/road/RoadScene.h"

namespace vtr {

class Road_5_2 : public RoadScene {
 public:
  static eng::Scene* createScene();
  Road_5_2();
  bool init() override;
  void Character_Walk_Road() override;
  void Right_Tool() override;
  void Wrong_Tool() override;

  eng::Layer* world() const { return world_; }

 private:
  eng::Sprite* background_ = nullptr;
  eng::Layer* world_ = nullptr;  // the landscape, the clouds and the fire stones
  eng::Sprite* darkness_ = nullptr;
  eng::SkeletonNode* stones_ = nullptr;
  eng::Sprite* wind_[2] = {};
};

extern GUI_Panal* gui_Road_5_2;
extern Main_Character_Prince* Character_Road_5_2;

}  // namespace vtr
