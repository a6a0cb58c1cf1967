/*
 * Shows the three portraits around the centre of the screen and reports the one touched. Each is
 * added at full size, shrunk to nothing and then bounced in after a delay that grows with the
 * girl's number. The caller's callback may remove the whole choice, so it is the last thing a
 * listener calls.
 */
#include "scenes/game/girl_choice.hpp"

#include <fmt/core.h>

#include "engine/display/display.hpp"
#include "engine/display/image.hpp"
#include "shell/ui/ui_effects.hpp"

namespace scenes {
namespace {

constexpr engine::Size portrait_size{155, 181};
constexpr PerGirl<engine::Point> from_centre{{-60, -105}, {60, -5}, {-60, 95}};

std::string portrait_of(Girl girl) { return fmt::format("images/background/girl_{}.png", girl_number(girl)); }

}  // namespace

void GirlChoice::expect(engine::Display& display) {
    display.load_picture(background);
    for (const Girl girl : girls) display.load_picture(portrait_of(girl));
}

GirlChoice::GirlChoice(engine::Group& parent, shell::Context context,
                       const std::function<void(Girl)>& on_pick)
    : Group(parent) {
    for (const Girl girl : girls) {
        const int number = girl_number(girl);
        auto& portrait = add_at<engine::Image>(context.engine.screen().centre() + from_centre[girl],
                                               portrait_of(girl), portrait_size);
        // The listener outlives the constructor, so it copies the callback instead of keeping the
        // reference.
        portrait.on_touch([on_pick, girl](const engine::Touch& touch) {
            if (!touch.began()) return true;
            touch.target->hold_spot();  // On a tablet the navigator comes under the top of the first girl.
            on_pick(girl);
            return true;
        });

        portrait.set_scale(0);
        // The portraits wait 225, 450 and 675 ms at scale 0, then overshoot to 1.1, dip to 0.95
        // and settle at 1 within another 300 ms.
        shell::ui_effects::bounce(
            context, portrait, {.times = {225ms * number, 150ms, 100ms, 50ms}, .scales = {0, 1.1F, 0.95F, 1}})
            .detach();
    }
}

}  // namespace scenes
