#pragma once

#include <functional>
#include <string>

#include "ads/hook.hpp"
#include "engine/display/text.hpp"
#include "shell/ui/back_key.hpp"
#include "shell/ui/managed_object.hpp"

namespace ads {

/// A full-screen fake ad of coloured shapes. As a video it moves, and ends by itself.
class SimulatedAd final : public shell::ManagedObject {
public:
    /// Hears whether the ad was watched to its end, just before it goes.
    using Listener = std::function<void(bool success)>;

    /// `provider` may be empty.
    SimulatedAd(engine::Group& parent, shell::Context context, shell::BackKey& back_key, UnitType type,
                const std::string& provider, Listener on_end);

private:
    struct Figure {
        float size;
        engine::Point centre;
        float rotation;
        bool is_square;
    };

    engine::Text& add_text(const std::string& name, std::string text, float size, engine::Point at);
    void start_countdown();
    void start_moving_content();
    Figure next_figure();
    /// Answers the name of its item.
    std::string add_shape(const Figure& figure);
    void burst();
    void grow(const std::string& name, engine::Milliseconds time);
    void end(bool success);
    void on_destroy() override { back_key_.KEY_EVENT_BLOCKED = false; }

    shell::BackKey& back_key_;
    Listener on_end_;
    engine::Rect area_;  ///< What is visible, around the ad's own origin.
    int play_time_ = 3;
    int figures_ = 0;
    int shapes_ = 0;
};

/// Any colour at all.
engine::Colour random_colour(engine::Random& random);

}  // namespace ads
