/*
 * Lays out push buttons that each run an adapter operation or a callback given by the network. The
 * helpers `button`, `toggle`, `query` and `report` all end in `place`, which hands out the next
 * free position, so the order of calls is the order on screen. Buttons made from an operation and
 * a hook copy both at once, while init, the position toggle and the sized banners read `params` at
 * the press. The panel holds references to the adapter and the debug log, and its callbacks
 * capture `this`, so both must outlive it.
 */
#include "ads/networks/frame/network_panel.hpp"

#include "ads/networks/frame/banner.hpp"

namespace ads {
namespace {

// Places are measured with the default style's size, so a button made elsewhere with another size
// still gets a cell of this one.
constexpr engine::Size button_size = engine::PushButtonStyle{}.size;
constexpr float gap = 4;
constexpr int buttons_per_column = 14;  // Two columns hold the longest panel, and fit every screen.
constexpr engine::Milliseconds banner_removal_time = 100ms;

}  // namespace

// `params` is declared before the other members and so is built first. It has to read the
// arguments, as `context_` and `adapter_` are not yet set at that point.
NetworkPanel::NetworkPanel(Group& parent, shell::Context context, NetworkAdapter& adapter,
                           const shell::DebugLog& debug)
    : Group(parent),
      params(lib_ads_settings_test(context.settings.targetPlatform, adapter.key())),
      context_(context),
      adapter_(adapter),
      debug_(debug) {}

void NetworkPanel::button(std::string label, Action action) {
    place(add<engine::PushButton>(std::move(label), std::move(action)));
}

void NetworkPanel::button(std::string label, const ProviderLibrary::Operation& operation, const Hook& hook) {
    // The copies freeze the hook as it is now: a later change to `params` does not reach this
    // button.
    button(std::move(label), [operation, hook] { operation(hook); });
}

void NetworkPanel::toggle(std::string label, std::function<std::string()> press) {
    auto& button = add<engine::PushButton>(std::move(label), nullptr);
    // Set after the button exists, because the callback needs a reference to the very button it
    // relabels. The button owns the callback, so the reference lives as long as it is needed.
    button.on_release = [&button, press = std::move(press)] { button.set_label(press()); };
    place(button);
}

void NetworkPanel::toggle(const std::function<std::string()>& label, Action action) {
    toggle(label(), [label, action = std::move(action)] {
        // The action runs first, so that the label describes the state it leaves behind.
        action();
        return label();
    });
}

void NetworkPanel::switch_toggle(bool& on, const std::string& turn_on, const std::string& turn_off,
                                 std::function<void(bool)> hand_over) {
    toggle([&on, turn_on, turn_off] { return on ? turn_off : turn_on; },
           [&on, hand_over = std::move(hand_over)] {
               // Flipped before the hand-over, which therefore gets the new value. With `on` false
               // the label is `turn_on`; a press makes it true, calls `hand_over(true)` and then
               // shows `turn_off`. The flag is held by reference and must outlive the button.
               on = !on;
               hand_over(on);
           });
}

void NetworkPanel::query(const std::string& label, Query ask) {
    button(label, [this, label, ask = std::move(ask)] { debug_("{}: {}", label, ask()); });
}

void NetworkPanel::interstitial_report(const std::string& label, Query ask) {
    report(label, &info_event::interstitial_ready, std::move(ask));
}

void NetworkPanel::rewarded_report(const std::string& label, const Hook& hook) {
    report(label, &info_event::rewarded_ready, std::bind_front(adapter_.is_rewarded_video_ready, hook));
}

void NetworkPanel::report(const std::string& label, std::optional<std::string> info_event::* field,
                          Query ask) {
    query(label, [this, field, ask = std::move(ask)] {
        // Asked once per press, so the event and the printed line agree. The event goes out first,
        // since `query` prints what this callback returns. A "no" to a rewarded question sends the
        // provider and "false" in `rewarded_ready`, with the other fields left empty.
        const bool ready = ask();
        info_event event{.provider = std::string(adapter_.key())};
        event.*field = ready ? "true" : "false";
        context_.engine.events.send(event);
        return ready;
    });
}

void NetworkPanel::place(engine::Node& button) {
    // `placed_` counts from 0, so the first button gets column 0, row 0, and the fifteenth, with
    // 14 / 14, column 1, row 0. Its x is then one and a half button widths plus the gap of 4.
    const auto [column, row] = std::div(placed_++, buttons_per_column);
    insert(button);
    button.x = button_size.width / 2 + static_cast<float>(column) * (button_size.width + gap);
    button.y = button_size.height / 2 + static_cast<float>(row) * (button_size.height + gap);
}

void NetworkPanel::init_button() {
    // Reads the params at the press, so a network may still change them after adding this button.
    button("Init", [this] { adapter_.init(params.init_params); });
}

void NetworkPanel::interstitial_buttons() {
    button("Load interstitial", adapter_.load_interstitial, params.interstitial_params);
    button("Show interstitial", adapter_.show_interstitial, params.interstitial_params);
}

void NetworkPanel::video_buttons() {
    button("Load video", adapter_.load_video, params.video_params);
    button("Show video", adapter_.show_video, params.video_params);
}

void NetworkPanel::rewarded_load_and_show() {
    button("Load Rewarded", adapter_.load_rewarded_video, params.rewarded_video_params);
    button("Show Rewarded", adapter_.show_rewarded_video, params.rewarded_video_params);
}

void NetworkPanel::rewarded_buttons() {
    rewarded_load_and_show();
    // Only makes the call and drops any answer; `rewarded_report` is the variant that prints and
    // sends it.
    button("Rewarded Ready", adapter_.is_rewarded_video_ready, params.rewarded_video_params);
}

void NetworkPanel::lower_case_rewarded_buttons() {
    button("Load rewarded", adapter_.load_rewarded_video, params.rewarded_video_params);
    button("Show rewarded", adapter_.show_rewarded_video, params.rewarded_video_params);
    button("Rewarded ready", adapter_.is_rewarded_video_ready, params.rewarded_video_params);
}

void NetworkPanel::plain_banner_buttons() {
    button("Show banner", adapter_.load_banner, params.banner_params);
    button("Hide banner", adapter_.hide_banner, params.banner_params);
}

void NetworkPanel::banner_position_toggle() {
    Hook& banner = params.banner_params;
    toggle([&banner] { return "Banner pos: " + banner_alignment(banner); },
           [&banner] { banner.yAlign = banner.is_at_bottom() ? "top" : "bottom"; });
}

void NetworkPanel::banner_size_buttons(engine::Size custom) {
    button("Show banner", [this] { replace_banner(params.banner_params); });
    banner_size_button("Show banner LARGE", "LARGE");
    banner_size_button("Show banner RECT", "RECTANGLE");
    banner_size_button("Show banner SMART", "SMART");
    banner_size_button("Show banner CUSTOM", "CUSTOM", custom);
}

void NetworkPanel::banner_size_button(const std::string& label, const std::string& size,
                                      engine::Size measures) {
    button(label, [this, size, measures] { replace_banner(resized(params.banner_params, size, measures)); });
}

void NetworkPanel::banner_visibility_buttons() {
    button("Hide banner", adapter_.hide_banner, params.banner_params);
    button("Unhide banner", adapter_.show_banner, params.banner_params);
    button("Destroy banner", adapter_.destroy_banner, params.banner_params);
}

void NetworkPanel::sticker_toggle(BannerSticker& sticker) {
    toggle([&sticker] { return sticker.auto_banner_sticker ? "Banner sticker: ON" : "Banner sticker: OFF"; },
           [&sticker] { sticker.toggle(); });
}

void NetworkPanel::replace_banner(Hook hook) {
    // The old banner is destroyed first and the new one loaded 100 ms later. The hook may be moved
    // into the timer's callback only because this call has finished with it.
    adapter_.destroy_banner(hook);
    banner_load_ = context_.engine.timers.after(
        banner_removal_time, [this, hook = std::move(hook)] { adapter_.load_banner(hook); });
}

Hook resized(Hook banner, const std::string& size, engine::Size measures) {
    banner.banner_size = size;
    // "CUSTOM" with 320 by 50 sets both measures, while "LARGE" comes with the default size and
    // keeps the width and height the hook already had. The hook is a copy, so `params` stays as it
    // was.
    if (measures != engine::Size{}) {
        banner.banner_width = measures.width;
        banner.banner_height = measures.height;
    }
    return banner;
}

}  // namespace ads
