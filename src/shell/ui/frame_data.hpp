#pragma once

#include <vector>

#include "engine/display/sprite.hpp"

namespace shell {

/// How a picture is cut into frames, and the sequences that play them.
struct FrameData {
    engine::Sheet sheet;
    std::vector<engine::Sequence> sequenceData;
};

/// Reads a JSON file of `sheet` and `sequenceData`. Throws `std::invalid_argument` when it has no frame or
/// no sequence.
FrameData load_frame_data(engine::Display& display, const engine::File& picture, const engine::File& data);

}  // namespace shell
