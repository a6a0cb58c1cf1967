#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/files/disk.hpp"

namespace support {

/// Another program, ended with this object at the latest.
class Process {
public:
    /// To set a variable, put "env", "NAME=value" before the program.
    explicit Process(std::vector<std::string> command);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    /// Waits for its end. A signal counts as in the shell: 128 and its number.
    int exit_code();
    void signal(int number) const;

    // What it has printed so far.
    std::string output() const;
    std::string errors() const;

private:
    host::TemporaryFolder folder_;
    pid_t id_ = 0;
    std::optional<int> exit_code_;
};

/// Waits in real time, and long, until a condition holds. Answers whether it did.
bool eventually(const std::function<bool()>& condition);

}  // namespace support
