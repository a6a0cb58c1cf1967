/*
 * Fakes ad events while the debug setting is on, so that what follows a load or a show can be
 * tried without a real provider. inject_simulated_ads replaces four operations of a library: a
 * load asks for its outcome in an alert, and a show puts up a cover that waits for a touch. Both
 * lead to dispatch_test_event, whose timer calls send to pass the event on. That timer is a single
 * member, so a new event takes the place of a pending one.
 */
#include "ads/core/test_events.hpp"

#include "engine/data/json.hpp"
#include "engine/display/rectangle.hpp"
#include "engine/display/text.hpp"

namespace ads {
namespace {

constexpr engine::Colour cover_colour{1, 1, 0, 0.9F};
constexpr engine::Colour caption_colour{0.5F, 0.5F, 0.5F};
constexpr int success_button = 1;

std::string list_fields(const Hook& hook) {
    const engine::Json fields = describe(hook);
    std::string lines;
    for (const auto& [key, value] : fields.items())
        lines += key + " : " + engine::json::as_text(value) + "\n";
    return lines;
}

}  // namespace

void TestEvents::dispatch_test_event(AdType type, Params params) {
    if (!context_.settings.debug) return;
    // Read before the lambda moves `params` away, because the arguments of one call are evaluated
    // in no fixed order.
    const engine::Milliseconds delay = params.delay;
    pending_ =
        context_.engine.timers.after(delay, [this, type, params = std::move(params)] { send(type, params); });
}

void TestEvents::inject_simulated_ads(const std::string& provider, ProviderLibrary& lib) {
    if (!context_.settings.debug || !context_.settings.force_simulated_ads) return;

    lib.load_interstitial = [this](const Hook& hook) {
        // The action stays at its default, `preload`. The provider is the hook's own key, the one
        // that Waterfall::load stores in `listen_to`, so take_answer accepts the faked answer.
        ask_outcome("Preload INTERSTITITAL", list_fields(hook), AdType::interstitial, {.provider = hook.p});
    };
    lib.show_interstitial = [this, provider](const Hook&) {
        show_cover(provider, "interstitial", [this, provider] {
            // No outcome is asked for here, so `success` stays false in this event.
            dispatch_test_event(AdType::interstitial, {.action = Action::closed, .provider = provider});
        });
    };
    lib.load_rewarded_video = [this](const Hook& hook) {
        ask_outcome("Preload REWARDED VIDEO", list_fields(hook), AdType::video, {.provider = hook.p});
    };
    lib.show_rewarded_video = [this, provider](const Hook&) {
        show_cover(provider, "rewarded video", [this, provider] {
            ask_outcome("Playback", "REWARDED VIDEO playback ended:", AdType::video,
                        {.action = Action::playback_ended, .provider = provider});
        });
    };
}

void TestEvents::send(AdType type, const Params& params) const {
    // The provider comes from the caller, else from the road map. After an answer has cleared
    // `listen_to`, an event without a provider goes out as "undefined".
    const AdEvent event{params.provider.value_or(state_.road_map[type].listen_to.value_or("undefined")),
                        params.action, params.success};
    core_log(context_)("DISPATCHING TEST EVENT: {}_event {}", to_text(type), to_text(event.action));

    engine::Events& events = context_.engine.events;
    switch (type) {
        case AdType::interstitial: events.send(interstitial_event{event}); break;
        case AdType::video: events.send(video_event{event}); break;
        case AdType::banner: events.send(banner_event{event}); break;
        case AdType::panel: events.send(panel_event{event}); break;
    }
}

void TestEvents::ask_outcome(std::string title, std::string message, AdType type, Params params) {
    // `mutable` lets the handler write the outcome into its own copy of `params`.
    auto on_press = [this, type, params = std::move(params)](int button) mutable {
        // Closing the alert without a choice sends nothing, so a faked load then stays unanswered.
        if (button == engine::Alert::dismissed) return;
        // Any button other than the success button counts as failed.
        params.success = button == success_button;
        dispatch_test_event(type, params);
    };
    alerts_.push_back(context_.engine.native.show_alert(
        {std::move(title), std::move(message), {"Success", "Failed"}}, on_press));
}

void TestEvents::show_cover(const std::string& provider, const std::string& caption,
                            std::function<void()> on_touch) const {
    const engine::Screen& screen = context_.engine.screen();
    auto& cover = context_.engine.stage().add_at<engine::Group>(screen.centre());
    cover.add<engine::Rectangle>(screen.visible.size(), cover_colour);
    cover.add<engine::Text>(provider, engine::TextStyle{engine::system_font_bold, 20}).fill = engine::black;
    cover.add_at<engine::Text>({0, 30}, caption, engine::TextStyle{engine::system_font_bold, 16}).fill =
        caption_colour;

    cover.on_touch([&cover, on_touch = std::move(on_touch)](const engine::Touch& touch) {
        if (touch.began()) {
            cover.remove();
            on_touch();
        }
        return true;
    });
}

}  // namespace ads
