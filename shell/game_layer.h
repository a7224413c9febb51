// The full-screen layer every screen and scene of the game derives from:
// its single-touch listener, its key listener and the engine-wide switch.
#pragma once
#include "engine/input.h"
#include "engine/node.h"

namespace vtr {

class GameLayer : public eng::Layer, private eng::TouchTarget {
 public:
  // A single-touch listener on the layer (scene-graph priority) that sends
  // to the three handlers; began claims the touch when it returns true.
  void listenTouches();
  // Turns the layer's key input on or off (made on first use).
  void setKeyboardEnabled(bool on);

  virtual bool onTouchBegan(eng::Touch*) { return true; }
  virtual void onTouchMoved(eng::Touch*) {}
  virtual void onTouchEnded(eng::Touch*) {}
  virtual void onKeyReleased(eng::KeyCode) {}

  // The timed switches every screen and scene schedules at set-up: all
  // input and the layer's key input on; the key input alone on.
  void Touch_Enable();
  void KeyBackON();

  // The touch in the layer's own coordinates.
  eng::Vec2 touchPoint(const eng::Touch* t) const { return convertToNodeSpace(t->location); }

 private:
  bool touchBegan(eng::Touch* t) override { return onTouchBegan(t); }
  void touchMoved(eng::Touch* t) override { onTouchMoved(t); }
  void touchEnded(eng::Touch* t) override { onTouchEnded(t); }
  void touchCancelled(eng::Touch* t) override { onTouchEnded(t); }
  eng::KeyListener* keys_ = nullptr;
  eng::TouchListener* touches_ = nullptr;
};

// The engine-wide event dispatcher: one switch for all touches and keys.
void setAllInput(bool on);

}  // namespace vtr
