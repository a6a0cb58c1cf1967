#pragma once

#include "scenes/game/girl.hpp"

namespace scenes {

/// Where one girl's features lie, and what she starts with. Her table, `face_layouts`, is written from the
/// girls' measurements into face_tables.hpp.
struct FaceLayout {
    struct Pair {
        engine::Point left;
        engine::Point right;
    };
    struct Feature {
        int number;  ///< Of the picture.
        engine::Size size;
        Pair from_eyes;
    };

    engine::Size head_size;

    // From the head's point.
    int eye_number;
    Pair eyes;
    engine::Point eye_white;
    engine::Point eyelash;
    engine::Size eyelash_size;
    engine::Point lips;
    engine::Size lips_size;
    Pair blush;

    Feature eyeshadow;
    Feature eyebrow;
    float eyebrow_scale;
    int eyebrow_colour;  ///< In `hair_colors`.
    engine::Size lid_size;
    Pair lids_from_eyes;
};

}  // namespace scenes
