#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/files/disk.hpp"

namespace host {

class Pilot;

/// Commands for a pilot, one a line. All of a script is checked before any of it runs.
class Script {
public:
    /// Both throw `UsageError`, which names the bad line.
    explicit Script(std::string_view text, const std::string& name = "script");
    static Script load(const Path& file);

    /// Throws `std::runtime_error`, which names the line that failed and says why.
    void run(Pilot& pilot) const;

private:
    struct Step {
        std::string place;
        std::function<void(Pilot&)> action;
    };

    std::vector<Step> steps_;
};

}  // namespace host
