/*
 * Makes a debug log tagged GAME, a new one at each call.
 */
#pragma once

#include "shell/debug/debug_log.hpp"

namespace scenes {

inline shell::DebugLog game_log(shell::Context context) {
    return {context, "GAME", shell::DebugLog::Form::tabbed};
}

}  // namespace scenes
