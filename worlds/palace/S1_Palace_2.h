// Palace scene 2 (level 22): a locked palace door; the hammer's wood work is
// right, the dynamite blows up in front of her.
#pragma once
#include "worlds/palace/PalaceScene.h"

namespace vtr {

class S1_Palace_2 : public PalaceScene {
 public:
  static eng::Scene* createScene();
  S1_Palace_2();
  bool init() override;
  void Right_Tool() override;
  void Wrong_Tool() override;
  void Character_BombBlast();

 private:
  eng::Sprite* background_ = nullptr;
  eng::Sprite* door_ = nullptr;
  eng::Sprite* dynamite_ = nullptr;
  eng::Sprite* blast_ = nullptr;
};

extern GUI_Panal* gui_S1P2;
extern Main_Character_Prince* Character_S1P2;

}  // namespace vtr
