#pragma once

#include <chrono>
#include <cstddef>
#include <vector>

#include "engine/time/clock.hpp"

namespace bench {

using engine::Milliseconds;
using Time = std::chrono::steady_clock;

Milliseconds time_of(const auto& work) {
    const Time::time_point start = Time::now();
    work();
    return Time::now() - start;
}

Milliseconds median(std::vector<Milliseconds> times);

/// Of the process, resident, libraries and drivers included.
double peak_mebibytes();
double heap_kibibytes();

/// How often this thread has called `new`.
std::size_t allocations();

}  // namespace bench
