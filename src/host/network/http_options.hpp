#pragma once

#include <chrono>
#include <cstddef>
#include <string>

namespace host {

struct HttpOptions {
    std::string ca_file;  ///< Certificates to trust; empty for the system's.
    std::chrono::milliseconds time_limit{30'000};
    std::size_t size_limit = std::size_t{16} << 20U;

    /// Polling waits for the answer, so that an exchange takes no time on the virtual clock. Never in a
    /// window.
    bool holds_up_frames = true;
};

}  // namespace host
