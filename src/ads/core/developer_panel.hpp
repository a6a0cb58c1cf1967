/*
 * Declares a panel whose buttons call the core and whose video label follows the core's events. It
 * holds the core by reference, so the core must outlive it.
 */
#pragma once

#include <functional>
#include <string>

#include "ads/ad_events.hpp"
#include "engine/widgets/push_button.hpp"
#include "shell/ui/managed_object.hpp"

namespace ads {

class AdsCore;

/// A column of buttons that drive the advertising core by hand.
class DeveloperPanel final : public shell::ManagedObject {
public:
    DeveloperPanel(engine::Group& parent, shell::Context context, AdsCore& core);

private:
    engine::PushButton& add_button(std::string label, std::function<void()> action);
    void end_group();

    void add_interstitial_buttons();
    void add_banner_buttons();
    void add_video_buttons();
    void add_tool_buttons();

    std::string keep_hidden_label() const;
    void on_rewarded_video_event(const rewarded_video_event& event);

    AdsCore& core_;
    // Where the next button goes; it grows with each button and each group gap.
    float next_y_ = 0;
    // Stays null until the constructor has added the button.
    engine::PushButton* keep_hidden_button_ = nullptr;
    engine::PushButton* video_button_ = nullptr;
};

}  // namespace ads
