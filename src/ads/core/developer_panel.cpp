/*
 * Builds a column of buttons wired to the core, for trying out ads by hand. The constructor adds
 * them from top to bottom through one running row position, so the order of the calls is the order
 * on the screen. Two buttons are remembered because their labels change later: the one for keeping
 * the banner hidden after its own tap, and the video one on rewarded video events.
 */
#include "ads/core/developer_panel.hpp"

#include "ads/core/ads_core.hpp"

namespace ads {
namespace {

constexpr float row_step = 25;
constexpr float group_gap = 10;
constexpr std::string_view video_hook_name = "hookname_1";
constexpr const char* scene_hook_name = "change_scene";

const char* video_label(bool ready) { return ready ? "Show video" : "Video not available"; }

engine::Alert verdict_on_video(bool earned) {
    if (earned) return {"Thanks", "Thanks for watching.", {"No Problem"}};
    return {"Huh", "No prize for you", {"Some other time"}};
}

}  // namespace

DeveloperPanel::DeveloperPanel(engine::Group& parent, shell::Context context, AdsCore& core)
    : ManagedObject(parent, context), core_(core) {
    add_button("Init", [this] { core_.init(); });
    end_group();
    add_interstitial_buttons();
    add_banner_buttons();
    add_button("Show Panel", [this] { core_.show_panel(); });
    add_button("Hide Panel", [this] { core_.hide_panel(); });
    end_group();
    add_video_buttons();
    add_tool_buttons();

    // Comes after the buttons are built, because the handler uses the video button's pointer
    // without a check.
    listen<rewarded_video_event>([this](const auto& event) { on_rewarded_video_event(event); });
}

engine::PushButton& DeveloperPanel::add_button(std::string label, std::function<void()> action) {
    // Takes the current row and moves the position on in one step. "Init" gets row 0 and leaves
    // 25, the group gap makes that 35, and the next button lands there.
    const float row = std::exchange(next_y_, next_y_ + row_step);
    return add_at<engine::PushButton>({0, row}, std::move(label), std::move(action));
}

void DeveloperPanel::end_group() { next_y_ += group_gap; }

void DeveloperPanel::add_interstitial_buttons() {
    add_button("Preload interstitial", [this] { core_.preload_interstitial(); });
    add_button("Show interstitial", [this] {
        // Read at each tap rather than when the panel is built, so names that arrive later are
        // picked up. With no names at all, the built-in scene hook is used.
        const HookNames& names = core_.state_.hook_names;
        core_.show_interstitial(names.empty() ? scene_hook_name : *names.begin());
    });
    add_button("Interstitial BAD HOOK", [this] { core_.show_interstitial("i_am_a_bad_hook_name"); });
    end_group();
}

void DeveloperPanel::add_banner_buttons() {
    add_button("Show banner", [this] { core_.show_banner(); });
    add_button("Hide banner", [this] { core_.hide_banner(); });
    add_button("Show NEXT banner", [this] { core_.show_banner(Step::next); });
    // The action reads the pointer on a tap, by which time this assignment has been made. It asks
    // for the label after changing the core, so the text shows the new state.
    keep_hidden_button_ = &add_button(keep_hidden_label(), [this] {
        core_.set_keep_banner_hidden(!core_.keep_banner_hidden());
        keep_hidden_button_->set_label(keep_hidden_label());
    });
    // With a refresh the stored record is loaded again, and a stale one is fetched anew.
    add_button("Tandrel banner", [this] { core_.house_banner_.show_tandrel_banner(/*refresh=*/true); });
    end_group();
}

void DeveloperPanel::add_video_buttons() {
    add_button("Load video", [this] { core_.preload_video(); });
    video_button_ = &add_button(video_label(false), [this] {
        // Readiness is asked for again at the tap, since the label only repeats what the last
        // event told.
        if (core_.check_is_video_ready(video_hook_name).ready) core_.show_video();
    });
    add_button("Is video ready", [this] {
        core_log(context())("VIDEO READY: {}", core_.check_is_video_ready(video_hook_name).ready);
    });
    end_group();
}

void DeveloperPanel::add_tool_buttons() {
    add_button("Change scene", [this] { core_.change_scene(scene_hook_name); });
    add_button("Reset times", [this] {
        core_.rule_.global_last_ad_shown = 0;
        // Lists and records go from memory only; the file keeps them until the next save.
        core_.data().drop_counters();
    });
    add_button("Print roadmap", [this] { core_.planner().print_road_maps(); });
    end_group();
    add_button("Download settings", [this] { core_.source_.get_remote_settings(); });
    end_group();
    add_button("Loading screen", [this] { core_.show_ad_loading_screen(true); });
}

std::string DeveloperPanel::keep_hidden_label() const {
    return fmt::format("Keep banner hidden {}", core_.keep_banner_hidden());
}

// A preload sets the label from its own success. At the end of playback the flag tells whether the
// prize was earned, not whether another video is waiting, so the core is asked afresh.
void DeveloperPanel::on_rewarded_video_event(const rewarded_video_event& event) {
    if (event.action == Action::preload) {
        video_button_->set_label(video_label(event.success));
    } else if (event.action == Action::playback_ended) {
        context().engine.native.show_alert(verdict_on_video(event.success), {}).detach();
        video_button_->set_label(video_label(core_.is_video_ready(video_hook_name).ready));
    }
}

}  // namespace ads
