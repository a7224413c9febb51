// Timed actions on nodes.
//
// Every finite action maps an elapsed fraction t (0..1) to a state of its
// target through `update(t)`. Composites (sequence, spawn, repeat) derive
// their children's fractions from their own elapsed time, so leftover time
// flows from one step into the next and long chains do not drift.
#pragma once
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/node.h"

namespace eng {

class Action {
 public:
  virtual ~Action() = default;
  virtual double duration() const { return 0; }
  // Binds the action to its target; called again at every pass of a repeat.
  virtual void startWithTarget(Node* target) {
    target_ = target;
    elapsed_ = 0;
    done_ = false;
  }
  // Sets the target's state for the fraction t (may exceed 0..1 under an
  // overshooting ease).
  virtual void update(double /*t*/) {}
  // Advances a top-level action by dt seconds.
  virtual void step(double dt);
  virtual void stop() {}
  virtual bool isDone() const { return done_; }
  virtual ActionPtr clone() const = 0;

  Node* target() const { return target_; }
  int tag() const { return tag_; }
  void setTag(int t) { tag_ = t; }

 protected:
  Node* target_ = nullptr;
  double elapsed_ = 0;
  bool done_ = false;
  int tag_ = -1;
};

// Actions come from the pool, so that a big scene's ending actions leave no
// small blocks in the C heap's bins to be sorted out later.
template <class T, class... Args>
std::shared_ptr<T> makeAction(Args&&... args) {
  return std::allocate_shared<T>(pool::Allocator<T>(), std::forward<Args>(args)...);
}

// Writes `clone()` for a class with a copy constructor.
template <class Derived, class Base = Action>
class ActionImpl : public Base {
 public:
  using Base::Base;
  ActionPtr clone() const override { return makeAction<Derived>(static_cast<const Derived&>(*this)); }
};

// Base of actions with a length. A length of 0 completes on the first step.
class IntervalAction : public Action {
 public:
  explicit IntervalAction(double d) : d_(d < 0 ? 0 : d) {}
  double duration() const override { return d_; }

 protected:
  double d_;
};

// Runs once, at the moment a sequence reaches it.
class InstantAction : public Action {
 public:
  void startWithTarget(Node* t) override {
    Action::startWithTarget(t);
    ran_ = false;
  }
  void update(double) override {
    if (!ran_) {
      ran_ = true;
      run();
    }
  }
  virtual void run() = 0;

 private:
  bool ran_ = false;
};

// ---- factories ----
ActionPtr moveTo(double d, Vec2 p);
ActionPtr moveBy(double d, Vec2 delta);
ActionPtr scaleTo(double d, float s);
ActionPtr scaleTo(double d, float sx, float sy);
ActionPtr scaleBy(double d, float s);
ActionPtr scaleBy(double d, float sx, float sy);
ActionPtr fadeIn(double d);
ActionPtr fadeOut(double d);
ActionPtr fadeTo(double d, int opacity);
ActionPtr tintTo(double d, uint8_t r, uint8_t g, uint8_t b);
ActionPtr tintBy(double d, int dr, int dg, int db);
ActionPtr rotateTo(double d, float deg);
ActionPtr rotateBy(double d, float deg);
// y offset h * 4 * f * (1 - f), f = frac(t * jumps).
ActionPtr jumpTo(double d, Vec2 p, float height, int jumps);
ActionPtr jumpBy(double d, Vec2 delta, float height, int jumps);
ActionPtr delay(double d);
ActionPtr call(std::function<void()> fn);
ActionPtr show();
ActionPtr hide();
ActionPtr place(Vec2 p);
ActionPtr removeSelf();
ActionPtr seq(std::initializer_list<ActionPtr> steps);
ActionPtr seq(std::vector<ActionPtr> steps);
// Lasts as long as its longest member.
ActionPtr spawn(std::initializer_list<ActionPtr> members);
// Restarts its inner action at every pass; `times` may be 4294967295.
ActionPtr repeat(ActionPtr inner, uint32_t times);
ActionPtr repeatForever(ActionPtr inner);

// ---- eases ----
ActionPtr easeOut(ActionPtr inner, double rate);  // t^(1/rate)
ActionPtr easeIn(ActionPtr inner, double rate);   // t^rate
ActionPtr easeInOut(ActionPtr inner, double rate);
ActionPtr easeBackOut(ActionPtr inner);  // overshoot 1.70158
ActionPtr easeBackIn(ActionPtr inner);
ActionPtr easeBounceOut(ActionPtr inner);
// The curves themselves, for tests and for game code.
double easeOutCurve(double t, double rate);
double easeInCurve(double t, double rate);
double easeInOutCurve(double t, double rate);
double backOutCurve(double t);
double backInCurve(double t);
double bounceOutCurve(double t);

}  // namespace eng
