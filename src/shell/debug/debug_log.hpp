#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <utility>

#include "engine/data/json_fwd.hpp"
#include "shell/context.hpp"

namespace shell {

/// One module's debug lines. It prints only while the setting `debug` is true.
class DebugLog {
public:
    enum class Form {
        timed,        ///< "TAG (seconds): message"
        colon_timed,  ///< "TAG: (seconds): message"
        plain,        ///< "TAG: message"
        tabbed,       ///< "TAG", a tab, "message"
    };

    DebugLog(Context context, std::string tag, Form form = Form::timed)
        : context_(context), tag_(std::move(tag)), form_(form) {}

    bool is_on() const { return context_.settings.debug; }

    template <class... Values>
    void operator()(fmt::format_string<Values...> format, Values&&... values) const {
        if (is_on()) print(fmt::format(format, std::forward<Values>(values)...));
    }

    /// Prints a value without the tag, a record or a list entry by entry.
    void print_r(const engine::Json& value, std::string_view prefix = {}) const;

private:
    void print(std::string_view message) const;
    void print_entries(const engine::Json& record, const std::string& indent) const;

    Context context_;
    std::string tag_;
    Form form_;
};

}  // namespace shell
