#pragma once

#include <vector>

#include "engine/ports/files.hpp"
#include "scenes/game/girl.hpp"

namespace scenes {

/// How one lock of a starting hairstyle lies.
struct StrandPreset {
    float rotation = 0;
    float yScale = 1;
};

/// In the order in which the locks are made. What cannot be read is left out or at its default.
std::vector<StrandPreset> read_strand_presets(engine::Files& files, Girl girl);

bool write_strand_presets(engine::Files& files, Girl girl, const std::vector<StrandPreset>& presets);

}  // namespace scenes
