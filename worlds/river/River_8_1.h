// Level 18, scene 2: a hippopotamus rises by the raft; the crow is right.
#pragma once
#include "worlds/river/RiverScene.h"

namespace vtr {

class River_8_1 : public RiverScene {
 public:
  static eng::Scene* createScene();
  River_8_1();
  bool init() override;
  void Ship_Come() override;
  void Right_Tool(int tag) override;
  void Crow_Out();
  void Ship_Out() override;
  void Wrong_Tool1() override;
  void Wrong_Tool2() override;

 private:
  eng::Sprite* step_ = nullptr;
  eng::Sprite* backdrop_ = nullptr;
  eng::Sprite* backdrop5_ = nullptr;
  eng::Sprite* frontWaves_ = nullptr;
  eng::SkeletonNode* crow_ = nullptr;
};

extern GUI_Panal* gui_River_8_1;
extern Main_Character_Prince* Character_River_8_1;

}  // namespace vtr
