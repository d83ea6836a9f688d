#include "bench/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

// The replaced global allocation functions pair malloc with free; GCC, seeing std::allocator's
// new/delete inlined against them, takes the pair for a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {

std::atomic<long> allocations{0};

} // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t /*size*/) noexcept {
    std::free(p);
}

long bench_support::AllocationCount() {
    return allocations.load(std::memory_order_relaxed);
}
