// Progress timers: a sprite shown in part, as a bar or as a radial sweep.
//
// A bar shows, along each axis, a share (1 - rate) + rate * percent / 100 of
// the picture (the change rate is 0..1 per axis), placed so that the
// midpoint stays put: midpoint (0, y) with rate (1, 0) grows from the left
// edge. A radial timer sweeps about its midpoint; without pixels only its
// percentage is kept.
#pragma once
#include "engine/action.h"
#include "engine/sprite.h"

namespace eng {

class ProgressTimer : public Node {
 public:
  enum class Type { Radial, Bar };

  static ProgressTimer* create(Sprite* sprite);
  ProgressTimer();

  Sprite* sprite() const { return sprite_.get(); }
  void setType(Type t) { type_ = t; }
  Type type() const { return type_; }
  void setMidpoint(Vec2 m) { midpoint_ = m; }
  Vec2 midpoint() const { return midpoint_; }
  void setBarChangeRate(Vec2 r) { rate_ = r; }
  Vec2 barChangeRate() const { return rate_; }
  // Kept within 0..100.
  void setPercentage(float p);
  float percentage() const { return percent_; }

  // The part of the box that shows, in the timer's own space (the whole box
  // for a radial timer).
  Rect shownRect() const;
  std::string pictureName() const override { return sprite_ ? sprite_->pictureName() : std::string(); }

 private:
  RefPtr<Sprite> sprite_;
  Type type_ = Type::Radial;
  Vec2 midpoint_ = Vec2(0.5f, 0.5f);
  Vec2 rate_ = Vec2(1, 1);
  float percent_ = 0;
};

// From the percentage the timer has when the action starts.
ActionPtr progressTo(double d, float percent);
ActionPtr progressFromTo(double d, float from, float to);

}  // namespace eng
