// Level 14, scene 1: the stuck raft; the parachute is right.
#pragma once
#include "worlds/river/RiverScene.h"

namespace vtr {

class River_3_1 : public RiverScene {
 public:
  static eng::Scene* createScene();
  River_3_1();
  bool init() override;
  void Right_Tool(int tag) override;
  void Prince_Go() override;
  void Wrong_Tool(int tag) override;
  void Wave_Frame_Animation();
  void Fan_Frame_Animation();

 private:
  // The raft, the fan and the hero tip over, `after` s from the tap.
  void tipOver(double after, int tag);

  eng::Sprite* bank_ = nullptr;
  eng::Sprite* frontWave_ = nullptr;
  eng::Sprite* raft_ = nullptr;
  eng::Sprite* fan_ = nullptr;
  eng::Sprite* waterStone2_ = nullptr;
  uint32_t ceilingFanId_ = 0;
};

extern GUI_Panal* gui_31;
extern Main_Character_Prince* Character_31;

}  // namespace vtr
