/*
 * Replaces the global `new` and `delete` to count allocations for each thread, and reads the
 * process's memory figures.
 */
#include "bench/gauges.hpp"

#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

std::size_t& allocation_count() {
    thread_local std::size_t count = 0;
    return count;
}

}  // namespace

// The default `new[]` calls this one too, so arrays are counted.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocation_count();
    if (void* const memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t /*size*/) noexcept { std::free(memory); }

namespace bench {

// Sorts its own copy. Of 120 times it takes index 60, the upper of the middle two; an empty list
// throws.
Milliseconds median(std::vector<Milliseconds> times) {
    std::ranges::sort(times);
    return times.at(times.size() / 2);
}

double peak_mebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

double heap_kibibytes() {
    const struct mallinfo2 heap = mallinfo2();
    // Blocks that malloc maps directly are counted apart, in `hblkhd`.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
}

std::size_t allocations() { return allocation_count(); }

}  // namespace bench
