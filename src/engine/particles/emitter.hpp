#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.hpp"
#include "engine/display/node.hpp"
#include "engine/display/picture.hpp"
#include "engine/particles/particle_type.hpp"

namespace engine {

struct EmitterOptions {
    std::string name;
    Point source;
    float direction = 0;
    bool loops = false;  ///< Starts over at the end of its emission time, until it is stopped.
};

struct Emission {
    float rate = 0;        ///< Particles a second.
    Milliseconds time{0};  ///< For this long after each start.
    Milliseconds delay{0};
};

/// Sends out particles and draws them. It is never seen itself and takes no touches.
/// Made by `Particles::add_emitter`.
class Emitter final : public Node {
public:
    Emitter(Group& parent, const EmitterOptions& options, Random& random);

    Point source;     ///< In the parent's coordinates. Particles already out do not follow it.
    float direction;  ///< Degrees clockwise from straight up.

    const std::string& name() const { return name_; }

    void attach(ParticleType type, Emission emission);

    /// Takes a type and its particles away.
    void detach(std::string_view type_name);

    /// For the particles born from now on.
    void set_tint(Colour tint);

    void start();
    void stop() { active_ = false; }
    bool is_active() const { return active_; }

    void clear_particles();
    std::size_t particle_count() const;

    void update(Milliseconds elapsed);
    Rect local_bounds() const override { return {}; }

private:
    struct Particle {
        Point position;
        Point heading;
        float speed;
        float fall_speed;
        float rotation;
        float scale;
        float alpha;
        Colour tint;
        Milliseconds age;
        const Texture* texture;
    };
    struct Stream {
        ParticleType type;
        Emission emission;
        std::vector<Picture> pictures;
        std::vector<Particle> particles;
        double owed = 0;  ///< The part of a particle that the last frames left over.
    };

    void paint(Painter& painter, const Transform& transform, float opacity) const override;
    void hit(Point /*local*/, std::vector<Node*>& /*hits*/) override {}

    void emit(Stream& stream, Milliseconds elapsed);
    Particle make_particle(const Stream& stream);
    static void age(Particle& particle, const ParticleType& type, Milliseconds elapsed);

    std::string name_;
    bool loops_;
    Random& random_;
    std::vector<Stream> streams_;
    bool active_ = false;
    Milliseconds running_for_{0};
};

}  // namespace engine
