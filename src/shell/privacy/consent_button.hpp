#pragma once

#include <functional>
#include <optional>

#include "engine/display/image.hpp"
#include "shell/debug/debug_log.hpp"

namespace shell {

class SoundRegistry;

struct ConsentButtonDef {
    std::optional<engine::Ref<engine::Group>> group;  ///< By default the button stands on top of everything.
    engine::File icon = "gdpr/gdpr_icon.png";
    float width = 40;
    float height = 38;

    // From the screen's bottom left corner, unless the centre is given.
    float offset = 10;
    std::optional<float> offset_x;
    std::optional<float> offset_y;
    std::optional<float> x;
    std::optional<float> y;

    std::function<bool()> check_enabled;  ///< While it answers false, a touch is refused.
    std::function<void(const engine::Touch&)> on_began;
    std::function<void(const engine::Touch&)> on_ended;
};

/// The privacy-settings button.
class ConsentButton final : public engine::Image {
public:
    ConsentButton(engine::Group& parent, Context context, SoundRegistry& sounds, ConsentButtonDef def,
                  std::function<void()> action);

private:
    void begin_press(const engine::Touch& touch);
    void follow_press(const engine::Touch& touch);
    void on_remove() override;

    DebugLog debug_;
    SoundRegistry& sounds_;
    ConsentButtonDef def_;
    std::function<void()> action_;
    bool pressed_ = false;
};

}  // namespace shell
