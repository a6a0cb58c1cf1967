#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "plugins/event_params.hpp"
#include "plugins/plugins.hpp"
#include "shell/debug/debug_log.hpp"

namespace shell {

using plugins::EventParams;
using plugins::typed_param;

/// Announces every logged event and screen, whether or not a plugin took it.
struct analytics_event {
    std::string log_name;
    std::variant<EventParams, std::string> log_params;
};

/// Feeds the analytics plugins that were started. A build without ads logs nothing and answers false.
class Analytics {
public:
    static constexpr std::string_view error_event = "errors";

    Analytics(Context context, plugins::Plugins& plugins);

    /// Each answers false when its back-end is switched off for the build.
    bool init_google_analytics();
    bool init_firebase_analytics();

    bool logEvent(std::string_view name, const EventParams& params);
    bool logEvent(std::string_view name, std::string_view text, std::optional<std::string_view> label = {});
    bool logScreen(std::string_view screen_name);

    /// A third back-end, apart from the other two: only `log` feeds it.
    void init_gameanalytics(std::string scene_manager);
    bool log(const EventParams& event, std::string_view category = "design");

private:
    void log_as_text(std::string_view name, std::string_view action, std::optional<std::string_view> label);
    void log_to_firebase(std::string_view name, const EventParams& params);
    std::string firebase_prep_string(std::string_view text, std::size_t limit) const;

    Context context_;
    plugins::Plugins& plugins_;
    DebugLog debug_;
    plugins::GoogleAnalytics* google_ = nullptr;
    plugins::FirebaseAnalytics* firebase_ = nullptr;
    plugins::GameAnalytics* game_analytics_ = nullptr;
};

}  // namespace shell
