#pragma once

#include <string_view>

namespace host {

/// The words in which one ad network's plugin reports.
struct Dialect {
    std::string_view provider;
    std::string_view title;       ///< What its card says.
    std::string_view event_name;  ///< Empty for a plugin that reports to a listener.

    std::string_view no_fill = "noads";
    std::string_view interstitial_shown = "opened";
    std::string_view interstitial_closed = "closed";
    std::string_view video_shown = "show_video_started";
    std::string_view video_finished = "show_video_finished";
    std::string_view video_closed;  ///< Only some report this, after the end.
    bool reports_start = false;
};

/// That of the network whose provider key stands in `name`, as it does in the name of every plugin.
const Dialect* dialect_named(std::string_view name);

}  // namespace host
