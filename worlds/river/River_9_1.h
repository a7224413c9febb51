// Level 19, scene 2: a spider in its net over the water; the vacuum (tool 1) is right.
#pragma once
#include "worlds/river/RiverScene.h"

namespace vtr {

class River_9_1 : public RiverScene {
 public:
  static eng::Scene* createScene();
  River_9_1();
  bool init() override;
  void Spider_Net();
  void Butter_Fly_Animation();
  void Right_Tool(int tag) override;
  void Prince_Go() override;
  void Wrong_Tool(int tag) override;

 private:
  eng::Sprite* sky_ = nullptr;
  eng::Sprite* net_ = nullptr;
  eng::Sprite* butterfly_ = nullptr;
  eng::SkeletonNode* spider_ = nullptr;
  uint32_t spiderWalkId_ = 0;
  uint32_t butterflyId_ = 0;
};

extern GUI_Panal* gui_91;
extern Main_Character_Prince* Character_91;

}  // namespace vtr
