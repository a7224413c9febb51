/*
 * Keeps a percentage for a sprite and works out which part of the box it uncovers; an interval
 * action moves that percentage over time. Both factories make the same action, which settles its
 * start value when it starts on a target, not when it is made. It writes through setPercentage, so
 * the clamp holds there too.
 */
#include "engine/progress.h"

#include <algorithm>

namespace eng {

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
  ProgressTimer* p = makeAuto<ProgressTimer>();
  p->sprite_ = sprite;
  if (sprite) p->setContentSize(sprite->contentSize());
  return p;
}

ProgressTimer::ProgressTimer() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

void ProgressTimer::setPercentage(float p) { percent_ = std::min(100.0f, std::max(0.0f, p)); }

Rect ProgressTimer::shownRect() const {
  Size s = contentSize();
  if (type_ == Type::Radial) return Rect(0, 0, s.width, s.height);
  auto axis = [&](float mid, float rate, float len, float& from, float& span) {
    rate = std::min(1.0f, std::max(0.0f, rate));
    float share = (1 - rate) + rate * percent_ / 100.0f;
    mid = std::min(1.0f, std::max(0.0f, mid));
    // The hidden length is split in the ratio mid to 1 - mid. With mid 0.5, rate 1, 25 percent and
    // len 200, share is 0.25, from is 75 and span is 50: the centre stays at 100.
    from = mid * (1 - share) * len;
    span = share * len;
  };
  float x, w, y, h;
  axis(midpoint_.x, rate_.x, s.width, x, w);
  axis(midpoint_.y, rate_.y, s.height, y, h);
  return Rect(x, y, w, h);
}

namespace {

class ProgressFromTo : public ActionImpl<ProgressFromTo, IntervalAction> {
 public:
  ProgressFromTo(double d, bool fromCurrent, float from, float to)
      : ActionImpl(d), fromCurrent_(fromCurrent), from_(from), to_(to) {}

  void startWithTarget(Node* t) override {
    IntervalAction::startWithTarget(t);
    // On a target of another type this is null, and update does nothing.
    timer_ = dynamic_cast<ProgressTimer*>(t);
    start_ = fromCurrent_ && timer_ ? timer_->percentage() : from_;
  }
  void update(double t) override {
    if (timer_) timer_->setPercentage(float(start_ + (to_ - start_) * t));
  }

 private:
  bool fromCurrent_;
  float from_, to_;
  float start_ = 0;
  ProgressTimer* timer_ = nullptr;
};

}  // namespace

ActionPtr progressTo(double d, float percent) {
  return makeAction<ProgressFromTo>(d, true, 0.0f, percent);
}

ActionPtr progressFromTo(double d, float from, float to) {
  return makeAction<ProgressFromTo>(d, false, from, to);
}

}  // namespace eng
