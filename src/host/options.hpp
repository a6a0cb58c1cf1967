#pragma once

#include <cstdint>
#include <iostream>
#include <memory>

#include "host/files/disk.hpp"
#include "host/network/http_options.hpp"
#include "host/system/device_profile.hpp"

namespace host {

struct Options {
    DeviceProfile device;
    Path resources;
    Path documents;
    HttpOptions http;
    std::uint64_t seed = 1;

    /// Where the virtual wall clock starts: New Year 2026, so that a run does not depend on the day.
    engine::EpochSeconds virtual_start = 1'767'225'600;

    std::shared_ptr<Disk> disk = std::make_shared<Disk>();
    std::ostream* output = &std::cout;
    std::ostream* warnings = &std::cerr;
};

}  // namespace host
