#pragma once

#include <string_view>
#include <vector>

#include "engine/particles/emitter.hpp"

namespace engine {

/// Keeps every emitter running. Removing an emitter's node deletes it.
class Particles {
public:
    explicit Particles(Random& random) : random_(random) {}

    Emitter& add_emitter(Group& parent, const EmitterOptions& options);
    Emitter* find(std::string_view name) const;

    /// Particles stand still until this is called, and again after a clean-up.
    void start_auto_update() { updating_ = true; }

    /// Removes every emitter with its particles.
    void clean_up();

    /// Makes the next frame count as no time, so that nothing jumps after a stall.
    void reset_frame_clock() { skip_frame_ = true; }

    void update(Milliseconds elapsed);

private:
    Random& random_;
    std::vector<Owned<Emitter>> emitters_;
    bool updating_ = false;
    bool skip_frame_ = false;
};

}  // namespace engine
