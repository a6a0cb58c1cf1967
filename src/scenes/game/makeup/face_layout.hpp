#pragma once

#include "scenes/game/girl.hpp"

namespace scenes {

/// Where one girl's features lie, and what she starts with.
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

inline constexpr PerGirl<FaceLayout> face_layouts{
    .lumetta1{
        .head_size = {189, 216},
        .eye_number = 1,
        .eyes = {{-40, -100}, {45, -100}},
        .eye_white = {0, -100},
        .eyelash = {2, -100},
        .eyelash_size = {146, 39},
        .lips = {0, -34},
        .lips_size = {74, 29},
        .blush = {{-55, -72}, {55, -70}},
        .eyeshadow = {2, {62, 38}, {{-5, -10}, {5, -9}}},
        .eyebrow = {2, {63, 16}, {{-5, -28}, {5, -28}}},
        .eyebrow_scale = 0.85F,
        .eyebrow_colour = 6,
        .lid_size = {63, 48},
        .lids_from_eyes = {{-4, -27}, {2, -25}},
    },
    .lumetta2{
        .head_size = {199, 245},
        .eye_number = 6,
        .eyes = {{-46, -116}, {46, -116}},
        .eye_white = {0, -120},
        .eyelash = {0.5F, -117},
        .eyelash_size = {164, 39},
        .lips = {-1, -45},
        .lips_size = {75, 38},
        .blush = {{-65, -86}, {62, -85}},
        .eyeshadow = {3, {75, 53}, {{-5, -3}, {5, -3}}},
        .eyebrow = {8, {64, 17}, {{-5, -30}, {6, -30}}},
        .eyebrow_scale = 1,
        .eyebrow_colour = 7,
        .lid_size = {74, 53},
        .lids_from_eyes = {{-10, -24}, {8, -24}},
    },
    .lumetta3{
        .head_size = {179, 228},
        .eye_number = 4,
        .eyes = {{-41, -113}, {41, -113}},
        .eye_white = {0, -120},
        .eyelash = {0, -114},
        .eyelash_size = {150, 34},
        .lips = {0, -45},
        .lips_size = {69, 33},
        .blush = {{-62, -88}, {60, -88}},
        .eyeshadow = {8, {67, 47}, {{-5, -2}, {5, -2}}},
        .eyebrow = {3, {56, 17}, {{-5, -28}, {5, -28}}},
        .eyebrow_scale = 0.9F,
        .eyebrow_colour = 3,
        .lid_size = {67, 45},
        .lids_from_eyes = {{-8, -21}, {7, -21}},
    },
};

}  // namespace scenes
