// The C allocator's entry points, wrapped: `operator new` of every kind
// reaches them too, so one count sees all.
#include "bench/alloc_counter.h"

#include <malloc.h>

#include <cerrno>
#include <cstdint>

namespace bench {
std::atomic<size_t> g_allocations{0};
std::atomic<long long> g_live{0};
std::atomic<long long> g_peak{0};
bool g_countBytes = false;
// The counters are zeroed before the flag is set here, so counting starts from 0. The allocation
// count is left alone.
void countBytes(bool on) {
  g_live = 0;
  g_peak = 0;
  g_countBytes = on;
}
}  // namespace bench

extern "C" {
// glibc's own entry points; the wrappers call these, since calling malloc from inside malloc would
// recurse.
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void* __libc_memalign(size_t, size_t);
void* __libc_valloc(size_t);
void* __libc_pvalloc(size_t);
void __libc_free(void*);
}

namespace {
void* noted(void* p) {
  if (!p) return p;
  bench::g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (!bench::g_countBytes) return p;
  // The usable size, not the requested one, because forgotten can ask only for that when the block
  // is freed, and the two must cancel out.
  const long long n = static_cast<long long>(malloc_usable_size(p));
  const long long now = bench::g_live.fetch_add(n, std::memory_order_relaxed) + n;
  // Racy between threads, which only makes the peak a little low.
  if (now > bench::g_peak.load(std::memory_order_relaxed)) bench::g_peak.store(now, std::memory_order_relaxed);
  return p;
}
// Must run before the block is released, as it reads the block's size.
void forgotten(void* p) {
  if (p && bench::g_countBytes)
    bench::g_live.fetch_sub(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed);
}
}  // namespace

extern "C" {
void* malloc(size_t n) { return noted(__libc_malloc(n)); }
void* calloc(size_t n, size_t size) { return noted(__libc_calloc(n, size)); }
void* realloc(void* p, size_t n) {
  forgotten(p);
  void* q = __libc_realloc(p, n);
  // A null result with n of 0 is no failure: glibc has freed the block, so its bytes stay
  // subtracted.
  if (!q && p && n) {
    // Failed: the old block is still there.
    if (bench::g_countBytes)
      bench::g_live.fetch_add(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed);
    return q;
  }
  // A successful resize counts as one allocation, even if the block did not move.
  return noted(q);
}
void* memalign(size_t align, size_t n) { return noted(__libc_memalign(align, n)); }
void* aligned_alloc(size_t align, size_t n) { return noted(__libc_memalign(align, n)); }
void* valloc(size_t n) { return noted(__libc_valloc(n)); }
void* pvalloc(size_t n) { return noted(__libc_pvalloc(n)); }
int posix_memalign(void** out, size_t align, size_t n) {
  // The alignment must be a power of two: 24 & 23 is 16, so 24 is refused. Errors are returned and
  // leave *out untouched.
  if (align < sizeof(void*) || (align & (align - 1)) != 0) return EINVAL;
  void* p = noted(__libc_memalign(align, n));
  if (!p) return ENOMEM;
  *out = p;
  return 0;
}
void free(void* p) {
  forgotten(p);
  __libc_free(p);
}
}
