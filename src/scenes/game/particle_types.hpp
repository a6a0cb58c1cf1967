/*
 * Offers the game's particle descriptions as plain functions that return a new value, with tint or
 * name as a parameter where callers vary it.
 */
#pragma once

#include <string>

#include "engine/particles/particle_type.hpp"

namespace scenes::particle_types {

engine::ParticleType spray(engine::Colour tint);
engine::ParticleType water();
engine::ParticleType dryer_air();
engine::ParticleType growth();
engine::ParticleType snippet();
engine::ParticleType perfume(engine::Colour tint);
engine::ParticleType shine(std::string name);
engine::ParticleType pink_end_shine();
engine::ParticleType blue_end_shine();

}  // namespace scenes::particle_types
