#pragma once

#include <stdexcept>

namespace host {

/// A bad option or script line. Its message is one line for the user.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace host
