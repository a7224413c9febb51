#include "engine/ref.h"

#include <cmath>

#include "engine/types.h"

namespace eng {

namespace {
std::vector<Ref*>& pool() {
  static auto* p = new std::vector<Ref*>();  // never destroyed
  return *p;
}
}  // namespace

void Ref::autorelease() { pool().push_back(this); }

void drainReleasePool() {
  auto& p = pool();
  // Releasing may destroy trees whose destructors hand new objects to the
  // pool; take the current batch first.
  while (!p.empty()) {
    static std::vector<Ref*> batch;
    batch.swap(p);
    for (Ref* r : batch) r->release();
    batch.clear();
  }
}

Affine Affine::then(const Affine& o) const {
  Affine r;
  r.a = o.a * a + o.c * b;
  r.b = o.b * a + o.d * b;
  r.c = o.a * c + o.c * d;
  r.d = o.b * c + o.d * d;
  r.tx = o.a * tx + o.c * ty + o.tx;
  r.ty = o.b * tx + o.d * ty + o.ty;
  return r;
}

Affine Affine::inverse() const {
  float det = a * d - b * c;
  Affine r;
  if (det == 0) {
    // A degenerate transform maps everything to a point: nothing maps back.
    r.a = r.b = r.c = r.d = 0;
    r.tx = r.ty = NAN;
    return r;
  }
  float inv = 1.0f / det;
  r.a = d * inv;
  r.b = -b * inv;
  r.c = -c * inv;
  r.d = a * inv;
  r.tx = (c * ty - d * tx) * inv;
  r.ty = (b * tx - a * ty) * inv;
  return r;
}

Rect Affine::applyRect(const Rect& rc) const {
  Vec2 p[4] = {apply({rc.minX(), rc.minY()}), apply({rc.maxX(), rc.minY()}), apply({rc.minX(), rc.maxY()}),
               apply({rc.maxX(), rc.maxY()})};
  float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
  for (auto& q : p) {
    x0 = std::fmin(x0, q.x);
    x1 = std::fmax(x1, q.x);
    y0 = std::fmin(y0, q.y);
    y1 = std::fmax(y1, q.y);
  }
  return Rect(x0, y0, x1 - x0, y1 - y0);
}

}  // namespace eng
