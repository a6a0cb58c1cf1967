#pragma once

#include <string_view>

namespace engine {

struct File;

/// The system log.
class Log {
public:
    virtual ~Log() = default;

    virtual void print(std::string_view line) = 0;

    /// A picture or sound could not be loaded.
    virtual void missing(const File& file) = 0;

    /// An exception left a callback; `handled` tells whether the app's own handler took it.
    virtual void uncaught_error(std::string_view message, std::string_view trace, bool handled) = 0;
};

}  // namespace engine
