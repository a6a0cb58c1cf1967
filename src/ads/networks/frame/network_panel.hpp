#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ads/networks/frame/network_adapter.hpp"
#include "ads/networks/frame/test_settings.hpp"
#include "engine/widgets/push_button.hpp"

namespace ads {

class BannerSticker;

/// What a developer panel found out, for whoever cares to listen.
struct info_event {
    std::string provider;
    std::optional<std::string> interstitial_ready;  ///< "true" or "false", as is the next.
    std::optional<std::string> rewarded_ready;
    std::optional<std::string> info;
};

/// Columns of push buttons that drive one network's adapter by hand. The network says which it has.
class NetworkPanel final : public engine::Group {
public:
    using Action = engine::Button::Action;
    using Query = std::function<bool()>;

    NetworkPanel(Group& parent, shell::Context context, NetworkAdapter& adapter,
                 const shell::DebugLog& debug);

    /// A network may change these before it adds the buttons that pass them.
    TestRecord params;

    void button(std::string label, Action action);
    void button(std::string label, const ProviderLibrary::Operation& operation, const Hook& hook);

    /// A press answers the button's next label.
    void toggle(std::string label, std::function<std::string()> press);

    /// Its label follows a state that the action changes.
    void toggle(const std::function<std::string()>& label, Action action);

    /// Flips `on` and hands it over. The label says what the next press does.
    void switch_toggle(bool& on, const std::string& turn_on, const std::string& turn_off,
                       std::function<void(bool)> hand_over);

    /// Prints the answer.
    void query(const std::string& label, Query ask);

    // These print the answer, and send it as an `info_event`.
    void interstitial_report(const std::string& label, Query ask);
    void rewarded_report(const std::string& label, const Hook& hook);

    /// Gives the next place to a button that was made elsewhere.
    void place(engine::Node& button);

    // The buttons that most networks have, under the usual labels.
    void init_button();
    void interstitial_buttons();
    void video_buttons();
    void rewarded_load_and_show();
    void rewarded_buttons();
    void lower_case_rewarded_buttons();
    void plain_banner_buttons();
    void test_device_buttons(const auto& plugin, const std::vector<std::string>& devices) {
        button("Set Test Devices", std::bind_front(plugin.set_test_devices, devices));
        button("List Test Devices", plugin.list_test_devices);
        button("Clear Test Devices", std::bind_front(plugin.set_test_devices, std::vector<std::string>{}));
    }

    // For the networks whose banners come in sizes.
    void banner_position_toggle();
    void banner_size_buttons(engine::Size custom);
    void banner_size_button(const std::string& label, const std::string& size, engine::Size measures = {});
    void banner_visibility_buttons();
    void sticker_toggle(BannerSticker& sticker);

private:
    void report(const std::string& label, std::optional<std::string> info_event::* field, Query ask);
    void replace_banner(Hook hook);

    shell::Context context_;
    NetworkAdapter& adapter_;
    const shell::DebugLog& debug_;
    int placed_ = 0;
    engine::Timer banner_load_;
};

/// The banner hook with another size, and with its measures where they are given.
Hook resized(Hook banner, const std::string& size, engine::Size measures = {});

}  // namespace ads
