// Blocks for what a scene has by the thousand: nodes, their listeners and
// action lists.
//
// Small blocks go by 16 bytes and lie side by side, so that a walk over what
// a scene made in a row reads few lines; bigger ones are whole cache lines
// and start on a line. Freeing one is a store into the block itself (no
// search of the C heap's bins, no look at its neighbours), and a size that
// has no live block left starts over from its first slab, so that a new
// scene's blocks lie in the order made.
// Under AddressSanitizer every block is the C++ heap's own, so that misuse is
// still caught.
#pragma once
#include <cstddef>
#include <new>

namespace eng::pool {

void* take(size_t bytes);
void give(void* p, size_t bytes) noexcept;

// For the lists a node owns.
template <class T>
struct Allocator {
  using value_type = T;
  Allocator() = default;
  template <class U>
  Allocator(const Allocator<U>&) {}  // NOLINT: rebinding
  T* allocate(size_t n) { return static_cast<T*>(take(n * sizeof(T))); }
  void deallocate(T* p, size_t n) noexcept { give(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const Allocator<U>&) const {
    return true;
  }
  template <class U>
  bool operator!=(const Allocator<U>&) const {
    return false;
  }
};

}  // namespace eng::pool

namespace eng {

// A base whose subclasses' objects come from the pool.
struct Pooled {
  static void* operator new(size_t bytes) { return pool::take(bytes); }
  static void operator delete(void* p, size_t bytes) noexcept { pool::give(p, bytes); }
};

}  // namespace eng
