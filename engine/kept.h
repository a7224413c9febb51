// Memory kept in blocks by size. The objects of a screen (nodes, actions)
// come and go by the hundred: the next screen finds their blocks, most
// likely still in the caches, without a trip through the heap. Blocks are
// never handed back: what is kept is what the busiest screen needed. Under
// a sanitizer each object has a heap block of its own, so that what the
// sanitizer checks is every object.
#pragma once
#include <cstddef>
#include <memory>
#include <utility>

namespace eng {

// Sizes up to 1 KiB come from the kept blocks, larger ones from the heap;
// `keptFree` takes the size the block was asked for with.
void* keptAlloc(size_t size);
void keptFree(void* p, size_t size);

template <class T>
struct KeptAllocator {
  using value_type = T;
  static_assert(alignof(T) <= 16, "kept blocks keep the heap's alignment, no more");
  KeptAllocator() = default;
  template <class U>
  KeptAllocator(const KeptAllocator<U>&) {}  // NOLINT: rebinding is implicit
  T* allocate(size_t n) { return static_cast<T*>(keptAlloc(n * sizeof(T))); }
  void deallocate(T* p, size_t n) { keptFree(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const KeptAllocator<U>&) const {
    return true;
  }
  template <class U>
  bool operator!=(const KeptAllocator<U>&) const {
    return false;
  }
};

// `std::make_shared` on kept blocks.
template <class T, class... Args>
std::shared_ptr<T> makeKept(Args&&... args) {
  return std::allocate_shared<T>(KeptAllocator<T>{}, std::forward<Args>(args)...);
}

}  // namespace eng
