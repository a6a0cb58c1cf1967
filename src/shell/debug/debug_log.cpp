/*
 * Writes one module's tagged lines and dumps JSON values to the engine's log. `print_r` checks the
 * debug setting once and hands records and lists to `print_entries`, which calls itself for nested
 * ones.
 */
#include "shell/debug/debug_log.hpp"

#include "engine/data/json.hpp"

namespace shell {
namespace {

constexpr const char* indent_step = "    ";

}  // namespace

void DebugLog::print_r(const engine::Json& value, std::string_view prefix) const {
    if (!is_on()) return;
    // Only a prefix that isn't empty brings the extra indent; without one the entries start at the
    // margin.
    const std::string indent = prefix.empty() ? "" : std::string(prefix) + indent_step;
    if (value.is_structured()) {
        print_entries(value, indent);
    } else {
        context_.engine.log.print(indent + engine::json::as_text(value));
    }
}

// Doesn't look at the debug setting; the call operator has done that before it formats anything.
void DebugLog::print(std::string_view message) const {
    engine::Log& log = context_.engine.log;
    const engine::EpochSeconds now = context_.engine.system.epoch_seconds();
    switch (form_) {
        case Form::timed: log.print(fmt::format("{} ({}): {}", tag_, now, message)); break;
        case Form::colon_timed: log.print(fmt::format("{}: ({}): {}", tag_, now, message)); break;
        case Form::plain: log.print(fmt::format("{}: {}", tag_, message)); break;
        case Form::tabbed: log.print(fmt::format("{}\t{}", tag_, message)); break;
    }
}

// For {"a": [5]} this prints "[a] => {", then "    [1] => 5", then "}". An empty nested value
// gives just the opening and closing lines.
void DebugLog::print_entries(const engine::Json& record, const std::string& indent) const {
    engine::Log& log = context_.engine.log;
    int position = 0;
    for (const auto& [key, value] : record.items()) {
        // List entries are numbered from 1, not from 0.
        const std::string label = record.is_array() ? std::to_string(++position) : key;
        log.print(fmt::format("{}[{}] => {}", indent, label,
                              value.is_structured() ? "{" : engine::json::as_text(value)));
        if (!value.is_structured()) continue;
        print_entries(value, indent + indent_step);
        log.print(indent + "}");
    }
}

}  // namespace shell
