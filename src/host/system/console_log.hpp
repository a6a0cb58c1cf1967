#pragma once

#include <iosfwd>
#include <string>

#include "engine/ports/log.hpp"

namespace host {

class Journal;

/// Prints the app's lines to one stream and its troubles to another, and journals the troubles.
class ConsoleLog final : public engine::Log {
public:
    ConsoleLog(std::ostream& output, std::ostream& warnings, Journal& journal)
        : output_(output), warnings_(warnings), journal_(journal) {}

    void print(std::string_view line) override;
    void missing(const engine::File& file) override;
    void uncaught_error(std::string_view message, std::string_view trace, bool handled) override;

    int error_count() const { return error_count_; }
    const std::string& last_error() const { return last_error_; }

private:
    std::ostream& output_;
    std::ostream& warnings_;
    Journal& journal_;
    int error_count_ = 0;
    std::string last_error_;
};

}  // namespace host
