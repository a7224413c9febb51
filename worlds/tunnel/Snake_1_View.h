// Tunnel level 31: a big snake in a pit; the bowl with a lid is right, the
// flute calls the small snakes back.
#pragma once
#include "worlds/tunnel/TunnelScene.h"

namespace vtr {

class Snake_1_View : public TunnelScene {
 public:
  static eng::Scene* createScene();
  Snake_1_View();
  bool init() override;
  void Right_Tool() override;
  void Wrong_Tool() override;
  // The small snakes leave (tag 1 on small snake 1) or slide back (tag 2).
  void Snake_ComeOut();

 private:
  eng::Sprite* background_ = nullptr;
  eng::Sprite* small_[3] = {};
  eng::Sprite* bowlBack_ = nullptr;
  eng::Sprite* bigSnake_ = nullptr;
  eng::Sprite* bowlFront_ = nullptr;
  eng::Sprite* bowlLid_ = nullptr;
  uint32_t fluteSoundId_ = 0;
};

extern GUI_Panal* gui_SnakeView;
extern Main_Character_Prince* Character_Snake1;

}  // namespace vtr
