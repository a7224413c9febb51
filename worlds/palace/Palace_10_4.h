// Palace scene 10_4 (level 30): a deep pit under a pulley; the trolley
// takes the heroine down, the other tool lets her walk over the edge.
#pragma once
#include "engine/progress.h"
#include "worlds/palace/PalaceScene.h"

namespace vtr {

class Palace_10_4 : public PalaceScene {
 public:
  static eng::Scene* createScene();
  Palace_10_4();
  bool init() override;
  void Right_Tool() override;
  void Wrong_Tool() override;
  // The rope and the trolley start down from the pulley.
  void Trolly_Come();
  // Rope and trolley stop where they are, to take her in.
  void Trolly_Pause();
  // They go on down with her.
  void Trolly_Resume();

 private:
  eng::Sprite* background_ = nullptr;
  eng::Sprite* pitEdge_ = nullptr;
  eng::ProgressTimer* rope_ = nullptr;
  eng::Sprite* trolleyBack_ = nullptr;
  eng::Sprite* ropeSide_ = nullptr;
  eng::Sprite* pulley_ = nullptr;
  eng::Sprite* edgeTool_ = nullptr;
  eng::Sprite* trolleyFront_ = nullptr;
  uint32_t reelSoundId_ = 0;
};

extern GUI_Panal* gui_P104;
extern Main_Character_Prince* Character_P104;

}  // namespace vtr
