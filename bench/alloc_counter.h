// Counts the heap allocations of the benchmark process, every kind of them
// (`new` of any alignment, `malloc` and its kin), and the bytes live.
#pragma once
#include <atomic>
#include <cstddef>

namespace bench {
extern std::atomic<size_t> g_allocations;
extern std::atomic<size_t> g_live;
extern std::atomic<size_t> g_peak;
inline size_t allocations() { return g_allocations.load(std::memory_order_relaxed); }
inline size_t liveBytes() { return g_live.load(std::memory_order_relaxed); }
inline size_t peakBytes() { return g_peak.load(std::memory_order_relaxed); }
// The peak from now on.
inline void resetPeak() { g_peak.store(liveBytes(), std::memory_order_relaxed); }
}  // namespace bench
