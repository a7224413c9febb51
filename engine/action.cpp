/*
 * Moves, scales, fades, tints and turns nodes over time, and combines such changes into larger
 * ones. A top-level action is driven by step(), which turns seconds into a fraction for update();
 * sequence, spawn and repeat turn that fraction back into seconds and work out one for each child,
 * so children get update() and not step(). startWithTarget() must come before the first update(),
 * since it binds the node and takes the starting values. A composite calls stop() on a child once
 * it has given it the final fraction 1. The classes are private to this unit, and other code
 * builds them through the factories at the end.
 */
#include "engine/action.h"

#include <algorithm>
#include <cmath>

namespace eng {

// With a length of 0.5 and steps of 0.2 the fractions are 0.4, 0.8 and 1. An end missed by less
// than kTimeEps through rounding counts as reached, so no extra step is spent on it.
void Action::step(double dt) {
  elapsed_ += dt;
  const double d = duration();
  double t = d <= 0 ? 1.0 : elapsed_ / d;
  if (elapsed_ >= d - kTimeEps) t = 1.0;
  update(std::min(t, 1.0));
  if (t >= 1.0) done_ = true;
}

namespace {

// Position actions add their own change since their last step, so that
// several of them compose on one node.
class MoveBy : public ActionImpl<MoveBy, IntervalAction> {
 public:
  MoveBy(double d, Vec2 delta) : ActionImpl(d), delta_(delta) {}
  void startWithTarget(Node* t) override {
    IntervalAction::startWithTarget(t);
    // Each pass of a repeat counts its offset from zero again; with the old value kept, the first
    // update would take back the previous pass's whole move.
    last_ = Vec2();
  }
  void update(double t) override {
    Vec2 off(static_cast<float>(delta_.x * t), static_cast<float>(delta_.y * t));
    // For a delta of 100, fractions 0.25 and 0.5 add 25 each. The position is read afresh, so
    // changes made by others in between survive.
    target_->setPosition(target_->position() + (off - last_));
    last_ = off;
  }

 protected:
  Vec2 delta_;
  Vec2 last_;
};

// The distance is known only at the start, so the constructor hands the base a zero delta. Moves
// that run alongside add to this one, and the node then ends away from to_ by their share.
class MoveTo : public ActionImpl<MoveTo, MoveBy> {
 public:
  MoveTo(double d, Vec2 p) : ActionImpl(d, Vec2()), to_(p) {}
  void startWithTarget(Node* t) override {
    MoveBy::startWithTarget(t);
    delta_ = to_ - t->position();
  }

 private:
  Vec2 to_;
};

// Splits t into n_ equal hops, each a parabola that is 0 at both ends and h_ at its middle, on top
// of the straight move. With n_ = 2 and t = 0.25, f is 0.5 and y is h_ plus a quarter of delta_.y.
class JumpBy : public ActionImpl<JumpBy, IntervalAction> {
 public:
  JumpBy(double d, Vec2 delta, float h, int n) : ActionImpl(d), delta_(delta), h_(h), n_(n) {}
  void startWithTarget(Node* t) override {
    IntervalAction::startWithTarget(t);
    last_ = Vec2();
  }
  void update(double t) override {
    double f = t * n_;
    f -= std::floor(f);
    // An overshooting ease can pass t above 1, where the fraction of n_ * t would begin another
    // hop.
    if (t >= 1.0) f = 0;
    double y = h_ * 4 * f * (1 - f) + delta_.y * t;
    Vec2 off(static_cast<float>(delta_.x * t), static_cast<float>(y));
    target_->setPosition(target_->position() + (off - last_));
    last_ = off;
  }

 protected:
  Vec2 delta_;
  float h_;
  int n_;
  Vec2 last_;
};

class JumpTo : public ActionImpl<JumpTo, JumpBy> {
 public:
  JumpTo(double d, Vec2 p, float h, int n) : ActionImpl(d, Vec2(), h, n), to_(p) {}
  void startWithTarget(Node* t) override {
    JumpBy::startWithTarget(t);
    delta_ = to_ - t->position();
  }

 private:
  Vec2 to_;
};

// Writes absolute scales, so of two running on one node the later update wins. With by_ the
// factors multiply the scale found at the start, so repeats compound: a factor of 2 run twice
// takes 1 to 2 and then 4.
class ScaleTo : public ActionImpl<ScaleTo, IntervalAction> {
 public:
  ScaleTo(double d, float sx, float sy, bool by) : ActionImpl(d), ex_(sx), ey_(sy), by_(by) {}
  void startWithTarget(Node* t) override {
    IntervalAction::startWithTarget(t);
    sx_ = t->scaleX();
    sy_ = t->scaleY();
    tx_ = by_ ? sx_ * ex_ : ex_;
    ty_ = by_ ? sy_ * ey_ : ey_;
  }
  void update(double t) override {
    target_->setScaleX(static_cast<float>(sx_ + (tx_ - sx_) * t));
    target_->setScaleY(static_cast<float>(sy_ + (ty_ - sy_) * t));
  }

 private:
  float ex_, ey_;
  bool by_;
  float sx_ = 1, sy_ = 1, tx_ = 1, ty_ = 1;
};

class FadeTo : public ActionImpl<FadeTo, IntervalAction> {
 public:
  FadeTo(double d, int to) : ActionImpl(d), to_(std::clamp(to, 0, 255)) {}
  void startWithTarget(Node* t) override {
    IntervalAction::startWithTarget(t);
    from_ = t->opacity();
  }
  void update(double t) override {
    // The cast cuts off decimals (255 to 0 at t = 0.5 gives 127), so the end value is set directly
    // instead of being computed.
    target_->setOpacity(t >= 1.0 ? to_ : static_cast<int>(from_ + (to_ - from_) * t));
  }

 private:
  int to_;
  int from_ = 255;
};

class TintTo : public ActionImpl<TintTo, IntervalAction> {
 public:
  TintTo(double d, int r, int g, int b, bool by) : ActionImpl(d), r_(r), g_(g), b_(b), by_(by) {}
  void startWithTarget(Node* t) override {
    IntervalAction::startWithTarget(t);
    from_ = t->color();
  }
  void update(double t) override {
    // A relative tint may aim outside a byte: from 200 with v = 100 the goal is 300, so the
    // channel reads 250 at half time and is held at 255 near the end. The clamp must come before
    // the cast to uint8_t, which would wrap.
    auto ch = [&](int from, int v) {
      int to = by_ ? from + v : v;
      return static_cast<uint8_t>(std::clamp(static_cast<int>(from + (to - from) * t), 0, 255));
    };
    target_->setColor(Color3(ch(from_.r, r_), ch(from_.g, g_), ch(from_.b, b_)));
  }

 private:
  int r_, g_, b_;
  bool by_;
  Color3 from_;
};

class RotateTo : public ActionImpl<RotateTo, IntervalAction> {
 public:
  RotateTo(double d, float deg, bool by) : ActionImpl(d), deg_(deg), by_(by) {}
  void startWithTarget(Node* t) override {
    IntervalAction::startWithTarget(t);
    from_ = t->rotation();
    if (by_) {
      delta_ = deg_;
    } else {
      // The short way round.
      from_ = std::fmod(from_, 360.0f);
      // From 350 to 10 the difference is -340, which becomes +20, so the node turns on to 370
      // rather than back through 180. The rotation written may thus lie outside 0..360.
      delta_ = std::fmod(deg_, 360.0f) - from_;
      if (delta_ > 180) delta_ -= 360;
      if (delta_ < -180) delta_ += 360;
    }
  }
  void update(double t) override { target_->setRotation(static_cast<float>(from_ + delta_ * t)); }

 private:
  float deg_;
  bool by_;
  float from_ = 0, delta_ = 0;
};

// Inherits the empty update(); only its length matters, as it holds back the later steps of a
// sequence.
class Delay : public ActionImpl<Delay, IntervalAction> {
 public:
  using ActionImpl::ActionImpl;
};

class Call : public ActionImpl<Call, InstantAction> {
 public:
  explicit Call(std::function<void()> fn) : fn_(std::move(fn)) {}
  void run() override {
    if (fn_) fn_();
  }

 private:
  std::function<void()> fn_;
};

class Visibility : public ActionImpl<Visibility, InstantAction> {
 public:
  explicit Visibility(bool v) : v_(v) {}
  void run() override { target_->setVisible(v_); }

 private:
  bool v_;
};

// Sets the position outright. A move running alongside carries on from the new place, as it adds
// only its own changes.
class Place : public ActionImpl<Place, InstantAction> {
 public:
  explicit Place(Vec2 p) : p_(p) {}
  void run() override { target_->setPosition(p_); }

 private:
  Vec2 p_;
};

class RemoveSelf : public ActionImpl<RemoveSelf, InstantAction> {
 public:
  void run() override { target_->removeFromParent(); }
};

// The actions of a sequence or a spawn, in one list from the block pool:
// a timeline makes dozens of them at each set-up.
using ActionList = std::vector<ActionPtr, pool::Allocator<ActionPtr>>;

// Without the null steps; a list handed over gives up its actions, an
// initializer list's are copied.
template <class Range>
ActionList listOf(Range&& actions) {
  ActionList out;
  out.reserve(actions.size());
  // Elements of an initializer list are const, so std::move on them still copies. A non-const list
  // passed by name would be emptied, so callers must mean to give it up.
  for (auto& a : actions)
    if (a) out.push_back(std::move(a));
  return out;
}

// Copying the pointers would make two composites share the progress of the same children. There is
// no null check here because listOf() has already dropped nulls.
ActionList cloneAll(const ActionList& v) {
  ActionList out;
  out.reserve(v.size());
  for (auto& a : v) out.push_back(a->clone());
  return out;
}

// Runs its steps one after another. Start times are summed once in the constructor, so a step's
// length must not change later: lengths 0.5 and 0.2 give starts 0 and 0.5 and a total of 0.7.
class Sequence : public Action {
 public:
  explicit Sequence(ActionList steps) : steps_(std::move(steps)) {
    double at = 0;
    starts_.reserve(steps_.size());
    for (auto& s : steps_) {
      starts_.push_back(at);
      at += s->duration();
    }
    d_ = at;
  }
  double duration() const override { return d_; }
  void startWithTarget(Node* t) override {
    Action::startWithTarget(t);
    cur_ = 0;
    started_ = false;
  }
  void update(double t) override {
    const double T = t * d_;
    // One update may finish several steps. With lengths 0.5 and 0.2 and T = 0.6, the first gets 1
    // and the second (0.6 - 0.5) / 0.2 = 0.5. Steps of length 0 pass straight through. cur_ never
    // goes back before a restart, so an ease that falls back does not reopen finished steps.
    while (cur_ < steps_.size()) {
      Action* s = steps_[cur_].get();
      if (!started_) {
        // A step starts only when reached, so that a moveTo or scaleTo measures from where the
        // steps before it left the node.
        s->startWithTarget(target_);
        started_ = true;
      }
      const double sd = s->duration();
      // At t = 1 every remaining step is finished whatever the rounding in starts_ says.
      if (t >= 1.0 || T >= starts_[cur_] + sd - kTimeEps) {
        // Finished within this step: the rest of the time goes on.
        s->update(1.0);
        s->stop();
        ++cur_;
        started_ = false;
        continue;
      }
      s->update(sd > 0 ? (T - starts_[cur_]) / sd : 1.0);
      break;
    }
  }
  void stop() override {
    // Finished steps had their stop() in update() and later ones never started, which leaves at
    // most the current one.
    if (cur_ < steps_.size() && started_) steps_[cur_]->stop();
  }
  ActionPtr clone() const override { return makeAction<Sequence>(cloneAll(steps_)); }

 private:
  ActionList steps_;
  std::vector<double, pool::Allocator<double>> starts_;
  double d_ = 0;
  size_t cur_ = 0;
  bool started_ = false;
};

class Spawn : public Action {
 public:
  explicit Spawn(ActionList members) : members_(std::move(members)) {
    for (auto& m : members_) d_ = std::max(d_, m->duration());
    finished_.assign(members_.size(), false);
  }
  double duration() const override { return d_; }
  void startWithTarget(Node* t) override {
    Action::startWithTarget(t);
    std::fill(finished_.begin(), finished_.end(), false);
    for (auto& m : members_) m->startWithTarget(t);
  }
  void update(double t) override {
    const double T = t * d_;
    for (size_t i = 0; i < members_.size(); ++i) {
      if (finished_[i]) continue;
      const double md = members_[i]->duration();
      double lt = (t >= 1.0 || md <= 0) ? 1.0 : std::min(1.0, T / md);
      // Catches a member whose end is missed by rounding, where T / md stays just under 1.
      if (T >= md - kTimeEps) lt = 1.0;
      members_[i]->update(lt);
      if (lt >= 1.0) {
        finished_[i] = true;
        members_[i]->stop();
      }
    }
  }
  void stop() override {
    for (size_t i = 0; i < members_.size(); ++i)
      if (!finished_[i]) members_[i]->stop();
  }
  ActionPtr clone() const override { return makeAction<Spawn>(cloneAll(members_)); }

 private:
  ActionList members_;
  std::vector<bool, pool::Allocator<bool>> finished_;
  double d_ = 0;
};

// Zero-length inner actions get at most this many passes in one step.
constexpr uint64_t kMaxZeroPasses = 10000;

// Plays inner_ times_ times. While pass_ < times_ the inner action is started and waiting, which
// update() and stop() rely on; with times_ = 0 it is neither started nor stopped.
class Repeat : public Action {
 public:
  Repeat(ActionPtr inner, uint32_t times) : inner_(std::move(inner)), times_(times) {}
  double duration() const override { return inner_->duration() * static_cast<double>(times_); }
  void startWithTarget(Node* t) override {
    Action::startWithTarget(t);
    pass_ = 0;
    if (times_ > 0) inner_->startWithTarget(t);
  }
  void update(double t) override {
    const double id = inner_->duration();
    uint64_t target;
    if (id <= 0) {
      // Inner actions without length have no time to divide, so the passes are capped per update
      // and the rest is left to later steps.
      target = std::min<uint64_t>(times_, pass_ + kMaxZeroPasses);
    } else if (t >= 1.0) {
      target = times_;
    } else {
      const double T = t * id * static_cast<double>(times_);
      // With id = 0.5, times_ = 4 and t = 0.6, T is 1.2 and two passes are complete; the third
      // then gets (1.2 - 1.0) / 0.5 = 0.4. The max keeps a negative T, as a back-in ease gives,
      // out of the unsigned cast.
      target =
          std::min<uint64_t>(times_, static_cast<uint64_t>(std::max(0.0, std::floor(T / id + kTimeEps))));
      runPasses(target);
      if (pass_ < times_) inner_->update((T - static_cast<double>(pass_) * id) / id);
      return;
    }
    runPasses(target);
  }
  bool isDone() const override { return done_ && pass_ >= times_; }
  // A total length of 0 makes the base report done after one step. Clearing done_ while passes
  // remain keeps the action alive: 25000 empty passes take three steps of 10000, 10000 and 5000.
  void step(double dt) override {
    Action::step(dt);
    if (pass_ < times_) done_ = false;
  }
  void stop() override {
    if (pass_ < times_) inner_->stop();
  }
  ActionPtr clone() const override { return makeAction<Repeat>(inner_->clone(), times_); }

 private:
  // Restarts the inner action after each pass but the last, so relative actions measure from where
  // the previous pass ended. A target below pass_ does nothing; passes are not undone.
  void runPasses(uint64_t target) {
    while (pass_ < target) {
      inner_->update(1.0);
      inner_->stop();
      ++pass_;
      if (pass_ < times_) inner_->startWithTarget(target_);
    }
  }
  ActionPtr inner_;
  uint32_t times_;
  uint64_t pass_ = 0;
};

// Makes its progress in step() alone: update() stays the base's empty one and the reported length
// is 0.
class RepeatForever : public Action {
 public:
  explicit RepeatForever(ActionPtr inner) : inner_(std::move(inner)) {}
  double duration() const override { return 0; }
  void startWithTarget(Node* t) override {
    Action::startWithTarget(t);
    inner_->startWithTarget(t);
  }
  void step(double dt) override {
    const double id = inner_->duration();
    elapsed_ += dt;
    // One pass per step, since the loop below would never end with a length of 0.
    if (id <= 0) {
      inner_->update(1.0);
      inner_->stop();
      inner_->startWithTarget(target_);
      elapsed_ = 0;
      return;
    }
    // A long step may hold several passes: with id = 0.3 and 0.7 elapsed, two complete and 0.1
    // carries over, giving the fraction 1/3. The max drops the tiny negative rest when a pass ends
    // early by kTimeEps.
    while (elapsed_ >= id - kTimeEps) {
      inner_->update(1.0);
      inner_->stop();
      inner_->startWithTarget(target_);
      elapsed_ = std::max(0.0, elapsed_ - id);
    }
    inner_->update(elapsed_ / id);
  }
  bool isDone() const override { return false; }
  void stop() override { inner_->stop(); }
  ActionPtr clone() const override { return makeAction<RepeatForever>(inner_->clone()); }

 private:
  ActionPtr inner_;
};

// Bends the fraction and leaves the length alone. The curve may leave 0..1: back-out gives about
// 1.088 at 0.5, which carries a move past its goal, while a sequence inside finishes as soon as it
// sees 1 or more.
class Ease : public Action {
 public:
  Ease(ActionPtr inner, double (*curve)(double, double), double rate)
      : inner_(std::move(inner)), curve_(curve), rate_(rate) {}
  double duration() const override { return inner_->duration(); }
  void startWithTarget(Node* t) override {
    Action::startWithTarget(t);
    inner_->startWithTarget(t);
  }
  // The end is the end whatever the curve's rounding (back-in gives
  // 1 + 2e-16 there): a shrink to 0 ends at 0.
  void update(double t) override { inner_->update(t >= 1 ? 1.0 : curve_(t, rate_)); }
  void stop() override { inner_->stop(); }
  ActionPtr clone() const override { return makeAction<Ease>(inner_->clone(), curve_, rate_); }

 private:
  ActionPtr inner_;
  double (*curve_)(double, double);
  double rate_;
};

// These fit the one-argument curves to the signature that Ease stores; the rate is ignored.
double backOutRated(double t, double) { return backOutCurve(t); }
double backInRated(double t, double) { return backInCurve(t); }
double bounceOutRated(double t, double) { return bounceOutCurve(t); }

}  // namespace

// With rate 2, t = 0.25 gives 0.5 here and 0.0625 in easeInCurve. The test for t <= 0 keeps
// negative bases from pow, which returns NaN for them with a fractional exponent.
double easeOutCurve(double t, double rate) { return t <= 0 ? 0 : std::pow(t, 1.0 / rate); }
double easeInCurve(double t, double rate) { return t <= 0 ? 0 : std::pow(t, rate); }
// Two mirrored halves meeting at 0.5: with rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
double easeInOutCurve(double t, double rate) {
  t *= 2;
  if (t < 1) return 0.5 * std::pow(std::max(t, 0.0), rate);
  return 1.0 - 0.5 * std::pow(std::max(2 - t, 0.0), rate);
}
// The mirror of backInCurve, 1 - backInCurve(1 - t): that one dips below 0 early, this one rises
// above 1 late.
double backOutCurve(double t) {
  const double s = 1.70158;
  t -= 1;
  return t * t * ((s + 1) * t + s) + 1;
}
double backInCurve(double t) {
  const double s = 1.70158;
  return t * t * ((s + 1) * t - s);
}
// Four parabolas that meet at 1, with low points of 0.75, 0.9375 and 0.984375 between the hits.
// 7.5625 is 2.75 squared, so the first reaches exactly 1 at t = 1 / 2.75.
double bounceOutCurve(double t) {
  if (t < 1 / 2.75) return 7.5625 * t * t;
  if (t < 2 / 2.75) {
    t -= 1.5 / 2.75;
    return 7.5625 * t * t + 0.75;
  }
  if (t < 2.5 / 2.75) {
    t -= 2.25 / 2.75;
    return 7.5625 * t * t + 0.9375;
  }
  t -= 2.625 / 2.75;
  return 7.5625 * t * t + 0.984375;
}

ActionPtr moveTo(double d, Vec2 p) { return makeAction<MoveTo>(d, p); }
ActionPtr moveBy(double d, Vec2 delta) { return makeAction<MoveBy>(d, delta); }
ActionPtr scaleTo(double d, float s) { return makeAction<ScaleTo>(d, s, s, false); }
ActionPtr scaleTo(double d, float sx, float sy) { return makeAction<ScaleTo>(d, sx, sy, false); }
ActionPtr scaleBy(double d, float s) { return makeAction<ScaleTo>(d, s, s, true); }
ActionPtr scaleBy(double d, float sx, float sy) { return makeAction<ScaleTo>(d, sx, sy, true); }
// Starts from the opacity the node has at that moment, so a node already at 255 shows no change.
ActionPtr fadeIn(double d) { return makeAction<FadeTo>(d, 255); }
ActionPtr fadeOut(double d) { return makeAction<FadeTo>(d, 0); }
ActionPtr fadeTo(double d, int opacity) { return makeAction<FadeTo>(d, opacity); }
ActionPtr tintTo(double d, uint8_t r, uint8_t g, uint8_t b) {
  return makeAction<TintTo>(d, r, g, b, false);
}
ActionPtr tintBy(double d, int dr, int dg, int db) { return makeAction<TintTo>(d, dr, dg, db, true); }
ActionPtr rotateTo(double d, float deg) { return makeAction<RotateTo>(d, deg, false); }
ActionPtr rotateBy(double d, float deg) { return makeAction<RotateTo>(d, deg, true); }
ActionPtr jumpTo(double d, Vec2 p, float h, int n) { return makeAction<JumpTo>(d, p, h, n); }
ActionPtr jumpBy(double d, Vec2 delta, float h, int n) { return makeAction<JumpBy>(d, delta, h, n); }
ActionPtr delay(double d) { return makeAction<Delay>(d); }
ActionPtr call(std::function<void()> fn) { return makeAction<Call>(std::move(fn)); }
ActionPtr show() { return makeAction<Visibility>(true); }
ActionPtr hide() { return makeAction<Visibility>(false); }
ActionPtr place(Vec2 p) { return makeAction<Place>(p); }
ActionPtr removeSelf() { return makeAction<RemoveSelf>(); }
// Only the pointers are copied, so an action used in two composites shares its progress between
// them; clone() it for the second.
ActionPtr seq(std::initializer_list<ActionPtr> steps) { return makeAction<Sequence>(listOf(steps)); }
ActionPtr seq(std::vector<ActionPtr> steps) { return makeAction<Sequence>(listOf(std::move(steps))); }
ActionPtr spawn(std::initializer_list<ActionPtr> members) { return makeAction<Spawn>(listOf(members)); }
// The inner action must not be null here or in the wrappers below, which call it unchecked; only
// the list factories drop nulls.
ActionPtr repeat(ActionPtr inner, uint32_t times) {
  return makeAction<Repeat>(std::move(inner), times);
}
ActionPtr repeatForever(ActionPtr inner) { return makeAction<RepeatForever>(std::move(inner)); }
ActionPtr easeOut(ActionPtr inner, double rate) {
  return makeAction<Ease>(std::move(inner), easeOutCurve, rate);
}
ActionPtr easeIn(ActionPtr inner, double rate) {
  return makeAction<Ease>(std::move(inner), easeInCurve, rate);
}
ActionPtr easeInOut(ActionPtr inner, double rate) {
  return makeAction<Ease>(std::move(inner), easeInOutCurve, rate);
}
ActionPtr easeBackOut(ActionPtr inner) { return makeAction<Ease>(std::move(inner), backOutRated, 0); }
ActionPtr easeBackIn(ActionPtr inner) { return makeAction<Ease>(std::move(inner), backInRated, 0); }
ActionPtr easeBounceOut(ActionPtr inner) {
  return makeAction<Ease>(std::move(inner), bounceOutRated, 0);
}

}  // namespace eng
