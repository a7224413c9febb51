// Palace scene 7_1 (level 27): a closed door. The shovel is right: the
// heroine digs under the door and drops into the hole, and the scene comes
// back as a new instance of itself in which she rises on the other side.
// The door's own tool is wrong.
#pragma once
#include "worlds/palace/PalaceScene.h"

namespace vtr {

// True from her drop into the hole until the scene that shows her rising
// is left. The scene's set-up reads it once to choose its pass.
extern bool isPalace7_CharCome;

class Palace_7_1 : public PalaceScene {
 public:
  static eng::Scene* createScene();
  Palace_7_1();
  bool init() override;
  void onExit() override;
  void Right_Tool() override;
  void Wrong_Tool() override;
  // In the rising pass the buttons stand still and a tap only locks.
  void Button_Come() override;
  void Next_Palace() override;
  // She rises out of the ground and walks off (the rising pass).
  void CharacterCome();
  // She walks into the hole and sinks (the digging pass, right road).
  void Character_Go();
  // The rising pass: a new instance of this class.
  void Replace_HoleCharCome();

 private:
  void holdStill(eng::Ref* sender, eng::TouchType type);

  eng::Sprite* background_ = nullptr;
  eng::Sprite* hole_ = nullptr;
  eng::Sprite* front_ = nullptr;
  eng::Sprite* doorTool_ = nullptr;
  bool rising_ = false;      // the pass, fixed at set-up
  bool handedOver_ = false;  // this instance started the rising pass
};

extern GUI_Panal* gui_P71;
extern Main_Character_Prince* Character_P71;

}  // namespace vtr
