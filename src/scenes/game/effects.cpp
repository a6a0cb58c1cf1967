/*
 * Makes the particle emitters on demand, keeps one for each Effect and plays the sounds of
 * success. The tool emitters are created through create(), wait off screen and are handed to the
 * caller to move and start. The sparkles are instead made at their first burst and found again
 * through the map. A reset takes the emitters away but leaves the map's entries, so emitter() has
 * to be asked before one is used again.
 */
#include "scenes/game/effects.hpp"

#include <array>

#include "scenes/game/particle_types.hpp"
#include "shell/sound/sound_registry.hpp"

namespace scenes {
namespace {

using engine::Emitter;
using engine::Point;
using shell::Sound;

constexpr Point off_screen{-200, 0};
constexpr std::array success_sounds{Sound::success_2, Sound::success_3, Sound::success_4};

}  // namespace

Emitter& Effects::create_spray_particles(engine::Colour colour) {
    return create(Effect::spray, {"ColorEmmiter", off_screen}, {50, 200ms}, {particle_types::spray(colour)});
}

// This emitter and the dryer's loop, while the others here do not.
Emitter& Effects::create_water_particles() {
    return create(Effect::water, {.name = "WaterEmmiter", .source = off_screen, .loops = true}, {25, 200ms},
                  {particle_types::water()});
}

Emitter& Effects::create_dryer_particles() {
    return create(Effect::dryer,
                  {.name = "HairDryerEmmiter", .source = off_screen, .direction = 60, .loops = true},
                  {50, 200ms}, {particle_types::dryer_air()});
}

Emitter& Effects::create_grow_particles() {
    return create(Effect::grow, {.name = "HairGrowEmmiter", .source = off_screen, .direction = 60},
                  {50, 350ms}, {particle_types::growth()});
}

Emitter& Effects::create_cut_particles() {
    return create(Effect::cut, {"HairCutEmmiter", off_screen}, {50, 50ms}, {particle_types::snippet()});
}

Emitter& Effects::create_perfume_particles(engine::Colour colour) {
    return create(Effect::perfume, {"PerfumeEmmiter", off_screen}, {100, 50ms},
                  {particle_types::perfume(colour)});
}

// Both emitters are made together from the same two particle types, which is why shine_burst()
// needs to test only the first.
void Effects::create_shine_particles() {
    const auto types = {particle_types::shine("Shine_1"), particle_types::shine("Shine_2")};
    create(Effect::shine_1, {"ShineEmmiter_1", off_screen}, {100, 100ms}, types);
    create(Effect::shine_2, {"ShineEmmiter_2", off_screen}, {100, 100ms}, types);
}

void Effects::create_end_shine_particles() {
    // This one is created where it is to play, 25 below the centre of the screen, so nobody has to
    // move it before the start.
    create(Effect::end_shine, {"EndShineEmmiter", context_.engine.screen().centre() + Point{0, 25}},
           {25, 1500ms}, {particle_types::pink_end_shine(), particle_types::blue_end_shine()});
}

// Every type is attached with the same emission. Storing the new emitter under its effect releases
// the earlier one, so a reference from an earlier call must not be used after that.
Emitter& Effects::create(Effect effect, const engine::EmitterOptions& options, engine::Emission emission,
                         std::initializer_list<engine::ParticleType> types) {
    Emitter& made = context_.engine.particles.add_emitter(effect_group_, options);
    for (const engine::ParticleType& type : types) made.attach(type, emission);
    emitters_[effect] = engine::own(made);
    return made;
}

Emitter* Effects::emitter(Effect effect) const {
    const auto found = emitters_.find(effect);
    // An entry alone does not prove that there is an emitter: after a reset it is still found, but
    // its pointer is null.
    return found == emitters_.end() ? nullptr : found->second.get();
}

void Effects::reset_particles() {
    context_.engine.particles.clean_up();
    context_.engine.particles.start_auto_update();
}

// The point is in the coordinates of the effect group. A pair of pieces needs two emitters because
// each has a single source, and moving it would take the first burst's place away.
void Effects::shine_burst(Point on_screen, Shine shine) {
    if (emitter(Effect::shine_1) == nullptr) create_shine_particles();
    Emitter& sparkles = *emitters_.at(shine == Shine::first ? Effect::shine_1 : Effect::shine_2);
    sparkles.source = on_screen;
    sparkles.start();
}

void Effects::start_end_shine() {
    if (emitter(Effect::end_shine) == nullptr) create_end_shine_particles();
    emitters_.at(Effect::end_shine)->start();
}

void Effects::play_success_sound() { sounds_.playSound(context_.engine.random.pick(success_sounds)); }

}  // namespace scenes
