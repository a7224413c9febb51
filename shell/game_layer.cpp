/*
 * Creates a layer's touch and key listeners on first need and keeps them, so repeated calls add no
 * second one; switching keys off before a key listener exists does nothing.
 */
#include "shell/game_layer.h"

namespace vtr {

void GameLayer::listenTouches() {
  if (touches_) return;
  touches_ = eng::Input::get().addTouchListener(this);
  touches_->setTarget(this);
}

void GameLayer::setKeyboardEnabled(bool on) {
  if (!keys_) {
    if (!on) return;
    keys_ = eng::Input::get().addKeyListener(this);
    keys_->onReleased = [this](eng::KeyCode k) { onKeyReleased(k); };
  }
  keys_->enabled = on;
}

void GameLayer::Touch_Enable() {
  setKeyboardEnabled(true);
  setAllInput(true);
}

void GameLayer::KeyBackON() { setKeyboardEnabled(true); }

void setAllInput(bool on) { eng::Input::get().setEnabled(on); }

}  // namespace vtr
