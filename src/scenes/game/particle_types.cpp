/*
 * Builds the descriptions of the game's particles, a fresh value per call, with no shared state.
 * Each function sets the fields that shape its effect and leaves the others at the defaults of
 * ParticleType. Where one look serves several uses, the caller passes in the tint or the name.
 * Designated initialisers have to follow the order in which ParticleType declares its fields, so a
 * setting added here must go in its proper place.
 */
#include "scenes/game/particle_types.hpp"

#include <utility>

namespace scenes::particle_types {
namespace {

using engine::Colour;
using engine::ParticleType;
using Source = ParticleType::Source;

constexpr Colour pink{1, 0.72F, 0.81F};
constexpr Colour pale_blue{0.8F, 0.95F, 1};

// Holds everything the two closing shines have in common; they differ only in name, tint and the
// way the tint drifts.
ParticleType end_shine(std::string name, Colour tint, Colour tint_change) {
    return {
        .name = std::move(name),
        .pictures = {"sparkle_finish.png"},
        .size = {64, 64},
        .life = 2500ms,
        .speed = {20, 10},
        .spread = 360,
        .fade_out = 0.66F,
        .fade_out_delay = 1000ms,
        .scale = {0.01F, 0.2F},
        .growth = 0.05F,
        .max_scale = 0.5F,
        .rotation = {0, 360},
        .spin = 180,
        .source = Source::disc,
        .radius = 200,
        .tint = tint,
        .tint_change = tint_change,
    };
}

}  // namespace

// Starts at alpha 0, so without fade_in it would never be seen; max_alpha then stops it at 0.8.
// The scale runs from 0.5 to at most 3, which takes the 32-unit picture from 16 to no more than 96
// units.
ParticleType spray(Colour tint) {
    return {
        .name = "Color",
        .pictures = {"images/hair/spray_particle.png"},
        .size = {32, 32},
        .life = 5000ms,
        .speed = {10, 15},
        .speed_change = -0.5F,
        .alpha = {0},
        .max_alpha = 0.8F,
        .fade_in = 5,
        .fade_out = 0.25F,
        .fade_out_delay = 500ms,
        .scale = {0.5F},
        .growth = 1,
        .max_scale = 3,
        .rotation = {0, 360},
        .spin = 10,
        .tint = tint,
    };
}

ParticleType water() {
    return {
        .name = "Water",
        .pictures = {"images/hair/water_particle.png"},
        .size = {128, 128},
        .life = 6000ms,
        .speed = {-60, 20},
        .weight = 0.3F,
        .alpha = {0, 0.8F},
        .fade_in = 3,
        .fade_out = 1,
        .fade_out_delay = 1000ms,
        .scale = {0.01F, 0.15F},
        .growth = 0.8F,
        .rotation = {0, 270},
        .tint = {0, 0.502F, 1},
    };
}

// No fade is set, so a particle goes when its life ends or when it leaves the screen, whichever is
// first. Screen blending can only lighten what lies beneath, which keeps the air from darkening
// the picture.
ParticleType dryer_air() {
    return {
        .name = "HairDryer",
        .pictures = {"images/hair/hair_dry_particle.png"},
        .size = {50, 50},
        .life = 4000ms,
        .speed = {500, 25},
        .spread = 45,
        .alpha = {0.05F, 0.15F},
        .scale = {0.1F, 1},
        .growth = 0.5F,
        .source = Source::ring,
        .radius = 15,
        .removed_off_screen = true,
        .blend = engine::BlendMode::screen,
    };
}

ParticleType growth() {
    return {
        .name = "HairGrow",
        .pictures = {"images/hair/minigame_extra_2-1_thn.png", "images/hair/minigame_extra_2-2_thn.png",
                     "images/hair/minigame_extra_2-3_thn.png", "images/hair/minigame_extra_2-4_thn.png",
                     "images/hair/minigame_extra_2-5_thn.png"},
        .size = {8, 8},
        .life = 1000ms,
        .speed = {-10, 20},
        .spread = 360,
        .fade_in = 1,
        .fade_out = 1.2F,
        .fade_out_delay = 350ms,
        .scale = {0.25F, 0.5F},
        .growth = 0.25F,
        .rotation = {0, 360},
        .spin = 45,
        .takes_emitter_rotation = true,
        .source = Source::disc,
        .radius = 20,
    };
}

ParticleType snippet() {
    return {
        .name = "HairCut",
        .pictures = {"images/hair/hair_cut_particle.png"},
        .size = {10, 15},
        .life = 3000ms,
        .speed = {100, 100},
        .spread = 270,
        .weight = 0.5F,
        .scale = {0.2F, 0.7F},
        .growth = 0.25F,
        .rotation = {0, 300},
        .spin = 400,
        .takes_emitter_rotation = true,
        .removed_off_screen = true,
    };
}

ParticleType perfume(Colour tint) {
    return {
        .name = "Perfume",
        .pictures = {"images/hair/spray_particle.png"},
        .size = {64, 64},
        .life = 8000ms,
        .speed = {10, 15},
        .speed_change = -0.5F,
        .alpha = {0},
        .max_alpha = 0.5F,
        .fade_in = 0.7F,
        .fade_out = 0.65F,
        .fade_out_delay = 1500ms,
        .scale = {0.1F},
        .growth = 1,
        .max_scale = 5,
        .rotation = {0, 360},
        .spin = 10,
        .tint = tint,
    };
}

// The caller chooses the name, so the same look can be used under several names.
ParticleType shine(std::string name) {
    return {
        .name = std::move(name),
        .pictures = {"sparkle_touch.png"},
        .size = {54, 54},
        .life = 1500ms,
        .speed = {10, 10},
        .spread = 360,
        .fade_out = 1,
        .fade_out_delay = 500ms,
        .scale = {0.01F, 0.2F},
        .growth = 0.05F,
        .max_scale = 1,
        .rotation = {0, 360},
        .spin = 180,
        .source = Source::ring,
        .radius = 25,
        .tint = pink,
    };
}

// The drift takes red away and adds green and blue, which moves pink towards the other shine's
// pale blue.
ParticleType pink_end_shine() { return end_shine("ShineEnd_1", pink, {-0.2F, 0.1F, 0.1F, 0}); }

// The opposite drift, from pale blue towards pink; blue itself stays as it is.
ParticleType blue_end_shine() { return end_shine("ShineEnd_2", pale_blue, {0.2F, -0.1F, 0, 0}); }

}  // namespace scenes::particle_types
