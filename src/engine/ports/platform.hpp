#pragma once

#include "engine/ports/cipher.hpp"
#include "engine/ports/files.hpp"
#include "engine/ports/graphics.hpp"
#include "engine/ports/http.hpp"
#include "engine/ports/log.hpp"
#include "engine/ports/native_ui.hpp"
#include "engine/ports/speaker.hpp"
#include "engine/ports/system.hpp"

namespace engine {

/// All that a host supplies. It outlives the engine.
struct Platform {
    System& system;
    Log& log;
    Files& files;
    Graphics& graphics;
    Speaker& speaker;
    Http& http;
    Cipher& cipher;
    NativeUi& native;
};

}  // namespace engine
