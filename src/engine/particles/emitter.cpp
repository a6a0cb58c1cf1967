/*
 * Simulates and draws particles in streams, each pairing a particle type with its emission,
 * pictures and live particles. `attach` adds a stream and `start` opens the emission time; from
 * then on `update` ages the particles, drops the finished ones and lets `emit` add new ones. All
 * streams share one running time, and the longest of them decides when the emitter stops or loops.
 * Stopping ends only the births: particles already out live on as long as `update` is called.
 */
#include "engine/particles/emitter.hpp"

#include "engine/display/display.hpp"
#include "engine/display/painter.hpp"

namespace engine {
namespace {

constexpr float gravity = 1400;  // Units a second, each second, at weight 1.

double seconds(Milliseconds time) { return std::chrono::duration<double>(time).count(); }

}  // namespace

Emitter::Emitter(Group& parent, const EmitterOptions& options, Random& random)
    : Node(parent),
      source(options.source),
      direction(options.direction),
      name_(options.name),
      loops_(options.loops),
      random_(random) {}

void Emitter::attach(ParticleType type, Emission emission) {
    Stream stream{.type = std::move(type), .emission = emission};
    for (const std::string& file : stream.type.pictures)
        stream.pictures.push_back(display().load_picture(file));
    // `make_particle` picks from this list, so a stream without pictures must never be kept.
    if (stream.pictures.empty()) return;

    // As many as can be alive at once, so that emitting never allocates.
    stream.particles.reserve(static_cast<std::size_t>(emission.rate * seconds(stream.type.life)) + 2);
    // Streams are painted in the order they were attached, later ones on top.
    streams_.push_back(std::move(stream));
}

void Emitter::detach(std::string_view type_name) {
    std::erase_if(streams_, [type_name](const Stream& stream) { return stream.type.name == type_name; });
}

void Emitter::set_tint(Colour tint) {
    for (Stream& stream : streams_) stream.type.tint = tint;
}

// The delays count afresh, while particles already out and each stream's `owed` fraction are kept.
void Emitter::start() {
    active_ = true;
    running_for_ = 0ms;
}

void Emitter::clear_particles() {
    for (Stream& stream : streams_) stream.particles.clear();
}

std::size_t Emitter::particle_count() const {
    std::size_t count = 0;
    for (const Stream& stream : streams_) count += stream.particles.size();
    return count;
}

void Emitter::update(Milliseconds elapsed) {
    const Transform transform = to_screen();
    const Rect screen = display().screen().visible;
    Milliseconds cycle{0};

    // Ageing comes before emitting, so a newborn particle is first painted where it was born, with
    // its start values.
    for (Stream& stream : streams_) {
        const ParticleType& type = stream.type;
        for (Particle& particle : stream.particles) age(particle, type, elapsed);
        std::erase_if(stream.particles, [&](const Particle& particle) {
            // Zero alpha alone does not end a particle, since one that fades in may start there.
            // With `fade_out` 2 and a delay of 500 ms, a particle at alpha 1 goes about 500 ms
            // after the delay.
            const bool faded = type.fade_out > 0 && particle.age > type.fade_out_delay && particle.alpha <= 0;
            if (faded || particle.age >= type.life) return true;
            return type.removed_off_screen &&
                   Rect::around(transform(particle.position), type.size * particle.scale)
                       .intersected(screen)
                       .empty();
        });

        if (active_) emit(stream, elapsed);
        cycle = std::max(cycle, stream.emission.delay + stream.emission.time);
    }

    running_for_ += elapsed;
    // The cycle lasts until the latest end among the streams: 200 ms of delay and 800 ms of
    // emission make 1000 ms. Time beyond it is dropped, not carried into the next loop. Without
    // streams the cycle is zero, so an emitter that does not loop stops at its first update;
    // attach before that.
    if (running_for_ < cycle) return;
    active_ = active_ && loops_;
    running_for_ = 0ms;
}

void Emitter::emit(Stream& stream, Milliseconds elapsed) {
    const Emission& emission = stream.emission;
    // Only the part of the frame inside the emission window counts: with a delay of 100 ms, a
    // frame from 90 to 106 ms emits for 6 ms.
    const Milliseconds from = std::max(running_for_, emission.delay);
    const Milliseconds until = std::min(running_for_ + elapsed, emission.delay + emission.time);
    if (until > from) stream.owed += emission.rate * seconds(until - from);
    // At 30 a second, frames of 16 ms owe 0.48 each: the third brings 1.44, which makes one
    // particle and leaves 0.44.
    for (; stream.owed >= 1; --stream.owed) stream.particles.push_back(make_particle(stream));
}

Emitter::Particle Emitter::make_particle(const Stream& stream) {
    const ParticleType& type = stream.type;
    const auto draw = [this](ParticleType::Start start) {
        return start.value + random_.real(0, start.extra);
    };

    float reach = type.source == ParticleType::Source::point ? 0 : type.radius;
    // The square root spreads particles evenly over the disc's area: a quarter of the draws fall
    // within half the radius, where a quarter of the area lies. A ring keeps the full radius.
    if (type.source == ParticleType::Source::disc) reach *= std::sqrt(random_.real(0, 1));

    // The 90 degrees turn the emitter's angle, zero at straight up, into one measured from the x
    // axis. The texture is borrowed from the stream's own pictures, so both must go together, as
    // they do in `detach`.
    return {
        .position = source + engine::direction(random_.real(0, 360)) * reach,
        .heading = engine::direction(direction - 90 + random_.real(-type.spread / 2, type.spread / 2)),
        .speed = draw(type.speed),
        .fall_speed = 0,
        .rotation = draw(type.rotation) + (type.takes_emitter_rotation ? direction : 0),
        .scale = draw(type.scale),
        .alpha = std::min(draw(type.alpha), type.max_alpha),
        .tint = type.tint,
        .age = 0ms,
        .texture = random_.pick(stream.pictures).texture.get(),
    };
}

void Emitter::age(Particle& particle, const ParticleType& type, Milliseconds elapsed) {
    const auto step = static_cast<float>(seconds(elapsed));
    particle.age += elapsed;

    particle.speed += type.speed_change * step;
    // Falling is kept apart from `speed`, so that `speed_change` acts along the heading only. At
    // weight 1, a step of 0.1 s adds 140 to the fall and moves a resting particle 14 units.
    particle.fall_speed += type.weight * gravity * step;
    const Point velocity = particle.heading * particle.speed + Point{0, particle.fall_speed};
    particle.position = particle.position + velocity * step;
    // Facing the travel replaces both the start rotation and the spin.
    particle.rotation = type.faces_travel ? angle({}, velocity) + 90 : particle.rotation + type.spin * step;
    particle.scale = std::min(particle.scale + type.growth * step, type.max_scale);

    const bool fading_out = type.fade_out > 0 && particle.age > type.fade_out_delay;
    const float fade = fading_out ? -type.fade_out : type.fade_in;
    // Clamping at zero lets `update` recognise a particle that has faded out.
    particle.alpha = std::clamp(particle.alpha + fade * step, 0.0F, type.max_alpha);

    particle.tint.r += type.tint_change.r * step;
    particle.tint.g += type.tint_change.g * step;
    particle.tint.b += type.tint_change.b * step;
}

void Emitter::paint(Painter& painter, const Transform& transform, float opacity) const {
    for (const Stream& stream : streams_) {
        const Rect area = Rect::around({}, stream.type.size);
        for (const Particle& particle : stream.particles) {
            if (particle.texture == nullptr) continue;
            const auto placed =
                Transform::placing(particle.position, particle.rotation, particle.scale, particle.scale);
            painter.quad(
                transform * placed, area, whole_texture,
                {particle.texture, particle.tint.with_alpha(particle.alpha * opacity), stream.type.blend});
        }
    }
}

}  // namespace engine
