#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "ads/core/ad_audio.hpp"
#include "ads/core/full_screen.hpp"
#include "ads/core/milestones.hpp"
#include "ads/core/video_views.hpp"
#include "ads/core/waterfall.hpp"

namespace ads {

struct VideoReadiness {
    bool ready = false;
    std::string reason;
};

/// Keeps one rewarded video ready, shows it, and tells the app how it ended with `rewarded_video_event`.
class RewardedVideos {
public:
    /// Without one, a video is neither capped nor counted.
    using HookName = std::optional<std::string_view>;

    RewardedVideos(Serving serving, ShowRule& rule, FullScreen& screen, Milestones& milestones,
                   const AdAudio& audio, DataFile& data);

    bool auto_load_video = true;
    /// The app's veto on preloading.
    std::function<bool()> check_allow_video_ads;

    // For debugging.
    std::string last_video_hookname;
    engine::Milliseconds last_video_shown_time{0};

    void preload_video() { rerun_(); }
    void show_video(HookName hook_name);
    /// Unless it is a check, a missing video is asked for.
    VideoReadiness is_video_ready(HookName hook_name, Intent intent);

private:
    void step();
    std::optional<std::string> refusal(HookName hook_name, Intent intent);
    void ask_for_video();

    void on_video_event(const video_event& event);
    void on_preload(const AdEvent& event);
    void on_displayed(const AdEvent& event);
    void on_playback_ended(bool success);
    void on_closed();
    void leave_screen();
    void report_end(bool success);

    Serving serving_;
    ShowRule& rule_;
    FullScreen& screen_;
    Milestones& milestones_;
    const AdAudio& audio_;
    VideoViews views_;
    engine::Engine& engine_ = serving_.context.engine;
    RoadMap& road_map_ = serving_.state.road_map[AdType::video];
    Waterfall walk_{serving_, AdType::video, "rewarded video"};
    Rerun rerun_{[this] { step(); }};
    shell::DebugLog debug_ = core_log(serving_.context);
    bool rewarded_video_success_ = false;
    engine::Subscription events_;
};

}  // namespace ads
