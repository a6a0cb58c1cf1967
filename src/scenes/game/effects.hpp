#pragma once

#include <map>

#include "engine/display/group.hpp"
#include "engine/particles/particles.hpp"
#include "shell/context.hpp"

namespace shell {
class SoundRegistry;
}

namespace scenes {

enum class Effect { spray, water, dryer, grow, cut, perfume, shine_1, shine_2, end_shine };

/// Which of the two sparkle emitters bursts: a pair of pieces takes one each.
enum class Shine { first, second };

/// The particles and the jingle that reward what the player does.
class Effects {
public:
    Effects(shell::Context context, shell::SoundRegistry& sounds, engine::Group& effect_group)
        : context_(context), sounds_(sounds), effect_group_(effect_group) {}

    // Each replaces its earlier emitter by one that waits off screen, and lasts until the next reset.
    engine::Emitter& create_spray_particles(engine::Colour colour);
    engine::Emitter& create_water_particles();
    engine::Emitter& create_dryer_particles();
    engine::Emitter& create_grow_particles();
    engine::Emitter& create_cut_particles();
    engine::Emitter& create_perfume_particles(engine::Colour colour);

    /// Null until it is made, and again after a reset.
    engine::Emitter* emitter(Effect effect) const;

    /// Removes every emitter with its particles.
    void reset_particles();

    void shine_burst(engine::Point on_screen, Shine shine = Shine::first);
    void start_end_shine();
    void play_success_sound();

private:
    void create_shine_particles();
    void create_end_shine_particles();
    engine::Emitter& create(Effect effect, const engine::EmitterOptions& options, engine::Emission emission,
                            std::initializer_list<engine::ParticleType> types);

    shell::Context context_;
    shell::SoundRegistry& sounds_;
    engine::Group& effect_group_;
    std::map<Effect, engine::Owned<engine::Emitter>> emitters_;
};

}  // namespace scenes
