/*
 * Builds a fixed-size picture button that plays the click before it runs the caller's action.
 */
#include "scenes/game/round_button.hpp"

#include <string>

#include "engine/widgets/picture_button.hpp"
#include "shell/sound/sound_registry.hpp"

namespace scenes {

engine::Button& add_round_button(engine::Group& parent, shell::SoundRegistry& sounds, std::string_view stem,
                                 engine::Point at, engine::Button::Action action) {
    // The stem "button_home_2" gives "button_home_21.png" and "button_home_22.png".
    const std::string name(stem);
    const engine::ButtonPictures pictures{
        .normal = name + "1.png", .pressed = name + "2.png", .size = {68, 68}};
    // The closure owns the action but only refers to the sounds, so the registry must outlive the
    // button.
    return parent.add_at<engine::PictureButton>(at, pictures, [&sounds, action = std::move(action)] {
        sounds.playSound(shell::Sound::button);
        action();
    });
}

}  // namespace scenes
