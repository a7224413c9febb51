// Level 15, scene 1: the crocodile at the stone; tools 2 and 3 are right, the
// third under a badge that the first frame takes away.
#pragma once
#include "worlds/river/RiverScene.h"

namespace vtr {

class River_4_1 : public RiverScene {
 public:
  static eng::Scene* createScene();
  River_4_1();
  bool init() override;
  void update(float dt) override;
  void Button_Come() override;
  void Right_Tool(int tag) override;
  void Prince_Go() override;
  void Wrong_Tool(int tag) override;
  void Wrong_Right_Check(bool right, int tag) override;

  eng::Button* badge() const { return badge_; }

 protected:
  // The badge's tap locks nothing.
  bool beforeLock(int tag) override { return tag == 4; }

 private:
  void lockBadge();

  eng::Sprite* bank_ = nullptr;
  eng::Button* badge_ = nullptr;
  uint32_t crocodileId_ = 0;
  uint32_t attackId_ = 0;
};

extern GUI_Panal* gui_41;
extern Main_Character_Prince* Character_41;

}  // namespace vtr
