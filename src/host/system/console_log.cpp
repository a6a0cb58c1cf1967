#include "host/system/console_log.hpp"

#include <ostream>

#include "engine/data/json.hpp"
#include "engine/ports/files.hpp"
#include "host/journal/journal.hpp"

namespace host {

void ConsoleLog::print(std::string_view line) { output_ << line << '\n' << std::flush; }

void ConsoleLog::missing(const engine::File& file) {
    journal_.record(Journal::Kind::missing, file.name);
    warnings_ << "Cannot load " << file.name << '\n';
}

// The game goes on whether the app took the error or not: a child is better off with a glitch than an exit.
void ConsoleLog::uncaught_error(std::string_view message, std::string_view trace, bool /*handled*/) {
    ++error_count_;
    last_error_ = message;
    journal_.record(Journal::Kind::error, message, trace);
    warnings_ << "Uncaught error: " << message << '\n' << trace << '\n';
}

}  // namespace host
