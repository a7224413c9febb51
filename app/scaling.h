// Design-space scale: positions in design units times (sx, sy). Under the
// fixed 768 x 1024 design resolution both are 1 on every device.
#pragma once
#include "engine/director.h"

namespace vtr {

inline float designScaleX() {
  eng::Size w = eng::Director::get().winSize();
  return w.width / (w.width < w.height ? 768.0f : 1024.0f);
}
inline float designScaleY() {
  eng::Size w = eng::Director::get().winSize();
  return w.height / (w.width > w.height ? 768.0f : 1024.0f);
}
inline float uniformScale() { return (designScaleX() + designScaleY()) / 2; }
inline eng::Vec2 designPoint(float x, float y) { return eng::Vec2(x * designScaleX(), y * designScaleY()); }

}  // namespace vtr
