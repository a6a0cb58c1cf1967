#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ads {

enum class Action { preload, displayed, closed, playback_ended, show, clicked, is_loaded };

constexpr std::string_view to_text(Action action) {
    switch (action) {
        case Action::preload: return "preload";
        case Action::displayed: return "displayed";
        case Action::closed: return "closed";
        case Action::playback_ended: return "playback_ended";
        case Action::show: return "show";
        case Action::clicked: return "clicked";
        case Action::is_loaded: return "is_loaded";
    }
    return {};
}

/// What a provider library reports. It is sent as one of the four kinds below:
/// `events.send(video_event{{.provider = key, .action = Action::displayed}})`.
struct AdEvent {
    std::string provider;
    Action action = Action::preload;
    bool success = false;             ///< A fill, an earned reward, or a banner that shows.
    std::optional<std::string> info;  ///< Why a load failed.
    std::string _event;               ///< The plugin's event that caused this one, as text for debugging.
    std::optional<std::string> data;  ///< The details of a reward, where the network gives any.
};

struct interstitial_event : AdEvent {};
struct video_event : AdEvent {};  ///< Of a rewarded video.
struct banner_event : AdEvent {};
struct panel_event : AdEvent {};

/// An interstitial has closed, or none will show: the game may go on.
struct interstitialClose {};

/// Tells the app of a rewarded video's "preload" and "playback_ended".
struct rewarded_video_event {
    Action action = Action::preload;
    bool success = false;
    std::string provider;  ///< Only the simulated provider names itself.
};

/// Closes an open house ad or simulated ad, in debug builds.
struct debug_close_creative {
    bool clicked = false;
    bool finished = false;
};

}  // namespace ads
