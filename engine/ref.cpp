#include "engine/ref.h"

#include <atomic>
#include <cmath>
#include <new>

#include "engine/types.h"

namespace eng {

namespace {
std::vector<Ref*>& pool() {
  static auto* p = new std::vector<Ref*>();  // never destroyed
  return *p;
}
}  // namespace

namespace {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
constexpr size_t kGrain = 16;  // every block keeps the heap's alignment
constexpr size_t kLargest = 1024;
constexpr size_t kChunk = 64 * 1024;

struct FreeBlock {
  FreeBlock* next;
};
struct Blocks {
  FreeBlock* free[kLargest / kGrain] = {};
  char* chunk = nullptr;
  size_t left = 0;
  std::atomic_flag busy = ATOMIC_FLAG_INIT;  // a host thread may end an object too
};
Blocks& blocks() {
  static auto* b = new Blocks();  // never destroyed: objects may outlive statics
  return *b;
}
struct Held {
  std::atomic_flag& flag;
  explicit Held(std::atomic_flag& f) : flag(f) {
    while (flag.test_and_set(std::memory_order_acquire)) {
    }
  }
  ~Held() { flag.clear(std::memory_order_release); }
};
}  // namespace

void* Ref::operator new(size_t size) {
  if (!kPooled || size > kLargest) return ::operator new(size);
  const size_t cls = (size + kGrain - 1) / kGrain - 1;
  Blocks& b = blocks();
  Held held(b.busy);
  if (FreeBlock* f = b.free[cls]) {
    b.free[cls] = f->next;
    return f;
  }
  const size_t bytes = (cls + 1) * kGrain;
  if (b.left < bytes) {  // what is left of the old chunk is less than a block
    b.chunk = static_cast<char*>(::operator new(kChunk));
    b.left = kChunk;
  }
  void* p = b.chunk;
  b.chunk += bytes;
  b.left -= bytes;
  return p;
}

void Ref::operator delete(void* p, size_t size) {
  if (!p) return;
  if (!kPooled || size > kLargest) {
    ::operator delete(p);
    return;
  }
  const size_t cls = (size + kGrain - 1) / kGrain - 1;
  Blocks& b = blocks();
  Held held(b.busy);
  auto* f = static_cast<FreeBlock*>(p);
  f->next = b.free[cls];
  b.free[cls] = f;
}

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
