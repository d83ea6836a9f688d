#pragma once

namespace bench_support {

/// Heap allocations made through the global operator new since the program started. Linking
/// AllocationCounter.cpp into a benchmark replaces the global allocation functions to count them.
long AllocationCount();

} // namespace bench_support
