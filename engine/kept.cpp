#include "engine/kept.h"

#include <atomic>
#include <new>

namespace eng {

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

void* keptAlloc(size_t size) {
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

void keptFree(void* p, size_t size) {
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

}  // namespace eng
