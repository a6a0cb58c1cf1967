#pragma once

#include <string>

#include "engine/core/events.hpp"

namespace engine {

/// Goes to the newest listener first, so one press closes one screen.
struct KeyEvent : Consumable {
    enum class Phase { down, up };

    Phase phase = Phase::down;
    std::string keyName;  ///< "back", or a key's name in lower case.
};

}  // namespace engine
