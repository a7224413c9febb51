// Counts the heap allocations of the benchmark process, every kind of them
// (`new` of any alignment, `malloc` and its kin), and the bytes live.
#pragma once
#include <atomic>
#include <cstddef>

namespace bench {
extern std::atomic<size_t> g_allocations;
extern std::atomic<long long> g_live;  // bytes, since `countBytes(true)`
extern std::atomic<long long> g_peak;
inline size_t allocations() { return g_allocations.load(std::memory_order_relaxed); }
inline long long liveBytes() { return g_live.load(std::memory_order_relaxed); }
inline long long peakBytes() { return g_peak.load(std::memory_order_relaxed); }
extern bool g_countBytes;
// Counts the bytes allocated and not yet freed (and their peak) from now
// on, from 0, besides the allocations; it costs each allocation a little
// more. Blocks made before and freed after count below 0: the figure is a
// bound from below of what the heap grew by.
void countBytes(bool on);
// The peak from now on.
inline void resetPeak() { g_peak.store(liveBytes(), std::memory_order_relaxed); }
}  // namespace bench
