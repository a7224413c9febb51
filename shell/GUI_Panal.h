// The in-level heads-up panel: coins, one progress bar per scene of the
// level, the two level badges, and the back key to the level select.
//
// A level scene writes its level-chain state first, then builds the panel
// and adds it at draw order 100. Building it stops all sound effects, sets
// `Video_Show` and switches all input off for 1.0 s.
#pragma once
#include "engine/label.h"
#include "engine/progress.h"
#include "engine/sprite.h"
#include "shell/game_layer.h"

namespace vtr {

class GUI_Panal : public GameLayer {
 public:
  // Slots 1..9 hold bars; slot 0 is not used.
  static constexpr int kSlots = 10;
  static constexpr int kMaxBars = kSlots - 1;

  static GUI_Panal* create();
  bool init() override;
  void onKeyReleased(eng::KeyCode key) override;
  bool onTouchBegan(eng::Touch* t) override;
  void onTouchMoved(eng::Touch* t) override;
  void onTouchEnded(eng::Touch* t) override;

  // Fills the running scene's bar (slot `_whichSubPalace`) in 0.5 s and
  // moves `_whichSubPalace` on at once. A slot without a bar fills nothing.
  void Story_Complate();

 private:
  eng::Vec2 touchPoint_;
  eng::Sprite* coinPlate_ = nullptr;
  eng::Sprite* plus_ = nullptr;
  eng::Label* coinLabel_ = nullptr;
  eng::Sprite* barBack_[kSlots] = {};
  eng::ProgressTimer* barFill_[kSlots] = {};
  eng::Sprite* badge_[kSlots] = {};
  eng::Label* badgeLabel_[kSlots] = {};
  int bars_ = 0;
};

}  // namespace vtr
