#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/core/colour.hpp"
#include "engine/core/geometry.hpp"
#include "engine/time/clock.hpp"

namespace engine {

/// How one kind of particle is born, moves and fades. Changes are per second.
struct ParticleType {
    /// A start value, and the most that chance adds to it.
    struct Start {
        float value = 0;
        float extra = 0;
    };
    enum class Source { point, ring, disc };

    std::string name;
    std::vector<std::string> pictures;  ///< Each particle takes one at random.
    Size size;
    Milliseconds life{1000};

    Start speed;  ///< A negative one sends the particle against the emitter's direction.
    float speed_change = 0;
    float spread = 0;  ///< Degrees, centred on the emitter's direction.
    float weight = 0;  ///< The share of gravity that pulls it down.

    Start alpha{1};
    float max_alpha = 1;
    float fade_in = 0;
    float fade_out = 0;
    Milliseconds fade_out_delay{0};  ///< The age at which fading in gives way to fading out.

    Start scale{1};
    float growth = 0;
    float max_scale = std::numeric_limits<float>::max();

    Start rotation;
    float spin = 0;
    bool faces_travel = false;
    bool takes_emitter_rotation = false;

    Source source = Source::point;
    float radius = 0;
    bool removed_off_screen = false;

    Colour tint = white;
    Colour tint_change{0, 0, 0, 0};
    BlendMode blend = BlendMode::normal;
};

}  // namespace engine
