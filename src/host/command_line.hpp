#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/options.hpp"

namespace host {

struct CommandLine {
    // The app's business.
    std::string target;
    bool debug = false;
    std::vector<std::pair<std::string, std::string>> settings;

    Options options;
    bool fullscreen = false;
    std::optional<Path> script;
    std::optional<Path> journal;
};

/// None once --help or --version is answered. Throws `UsageError`. It changes no file.
std::optional<CommandLine> read_command_line(int argc, const char* const* argv);

}  // namespace host
