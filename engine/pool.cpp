#include "engine/pool.h"

#include <cstdlib>
#include <new>

#ifdef __linux__
#include <sys/mman.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#define ENG_POOL_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENG_POOL_OFF 1
#endif
#endif

namespace eng::pool {

#ifdef ENG_POOL_OFF

void* take(size_t bytes) { return ::operator new(bytes); }
void give(void* p, size_t) noexcept { ::operator delete(p); }

#else

namespace {
constexpr size_t kLine = 64;
constexpr size_t kSmall = 128;     // up to here sizes go by 16 bytes, so that small blocks share lines
constexpr size_t kLargest = 1024;  // bigger blocks are the C++ heap's
constexpr size_t kSlab = 64 * 1024;
constexpr size_t kSizes = kSmall / 16 + (kLargest - kSmall) / kLine;

// A size's index and the bytes of its blocks.
size_t sizeIndex(size_t bytes) {
  if (bytes <= kSmall) return bytes == 0 ? 0 : (bytes - 1) / 16;
  return kSmall / 16 + (bytes - kSmall - 1) / kLine;
}
size_t blockBytes(size_t index) {
  return index < kSmall / 16 ? (index + 1) * 16 : kSmall + (index - kSmall / 16 + 1) * kLine;
}

struct Free {
  Free* next;
};

// Plain data, set up before any code runs and never torn down (nodes may go
// at exit): finding a size's blocks costs no guard.
struct Blocks {
  Free* free = nullptr;
  char* cur = nullptr;  // the first block of the slab never handed out
  char* end = nullptr;
  size_t next = 0;  // the slab entered when this one is used up
  size_t live = 0;
  char** slabs = nullptr;  // every slab of this size, kept for reuse
  size_t slabCount = 0, slabRoom = 0;
};

// The first slabs are the C++ heap's; a pool grown past them takes its
// slabs from arenas asked to be huge pages, so that a walk over a big
// scene's blocks does not miss the address cache every few nodes.
constexpr size_t kArena = 2 << 20;
constexpr size_t kPlainSlabs = 32;
char* newSlab() {
  static size_t made = 0;
  static char* arena = nullptr;
  static size_t left = 0;
  if (made++ < kPlainSlabs) return static_cast<char*>(::operator new(kSlab, std::align_val_t(kLine)));
  if (left == 0) {
    arena = static_cast<char*>(::operator new(kArena, std::align_val_t(kArena)));
#ifdef MADV_HUGEPAGE
    madvise(arena, kArena, MADV_HUGEPAGE);
#endif
    left = kArena / kSlab;
  }
  char* slab = arena;
  arena += kSlab;
  --left;
  return slab;
}

Blocks g_blocks[kSizes];
Blocks& blocksOf(size_t index) { return g_blocks[index]; }

void addSlab(Blocks& b) {
  if (b.slabCount == b.slabRoom) {
    b.slabRoom = b.slabRoom ? b.slabRoom * 2 : 8;
    auto* grown = static_cast<char**>(std::realloc(b.slabs, b.slabRoom * sizeof(char*)));
    if (!grown) throw std::bad_alloc();
    b.slabs = grown;
  }
  b.slabs[b.slabCount++] = newSlab();
}
}  // namespace

void* take(size_t bytes) {
  if (bytes > kLargest) return ::operator new(bytes);
  const size_t index = sizeIndex(bytes);
  Blocks& b = blocksOf(index);
  if (Free* f = b.free) {
    b.free = f->next;
    ++b.live;
    return f;
  }
  const size_t size = blockBytes(index);
  if (b.cur == b.end) {
    if (b.next == b.slabCount) addSlab(b);
    b.cur = b.slabs[b.next++];
    b.end = b.cur + kSlab / size * size;
  }
  void* p = b.cur;
  b.cur += size;
  ++b.live;
  return p;
}

void give(void* p, size_t bytes) noexcept {
  if (!p) return;
  if (bytes > kLargest) return ::operator delete(p);
  Blocks& b = blocksOf(sizeIndex(bytes));
  if (--b.live == 0) {
    // Nothing of this size is left: the next ones are made from the start.
    b.free = nullptr;
    b.cur = b.end = nullptr;
    b.next = 0;
    return;
  }
  b.free = new (p) Free{b.free};
}

#endif

}  // namespace eng::pool
