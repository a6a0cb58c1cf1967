#pragma once

#include <string_view>

#include "engine/widgets/button.hpp"

namespace shell {
class SoundRegistry;
}

namespace scenes {

/// A button in a corner of the game. It clicks, then acts. Its pictures are `stem` followed by "1.png", and
/// by "2.png" while it is pressed.
engine::Button& add_round_button(engine::Group& parent, shell::SoundRegistry& sounds, std::string_view stem,
                                 engine::Point at, engine::Button::Action action);

}  // namespace scenes
