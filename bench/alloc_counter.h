// Counts heap allocations made by the benchmark process.
#pragma once
#include <atomic>
#include <cstddef>

namespace bench {
extern std::atomic<size_t> g_allocations;
inline size_t allocations() { return g_allocations.load(std::memory_order_relaxed); }
}  // namespace bench
