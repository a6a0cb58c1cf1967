/*
 * Creates emitters as nodes of a group and keeps an owning handle to each, which turns empty once
 * the node is gone.
 */
#include "engine/particles/particles.hpp"

#include "engine/display/group.hpp"

namespace engine {

Emitter& Particles::add_emitter(Group& parent, const EmitterOptions& options) {
    auto& emitter = parent.add<Emitter>(options, random_);
    emitters_.push_back(own(emitter));
    return emitter;
}

Emitter* Particles::find(std::string_view name) const {
    for (const auto& emitter : emitters_) {
        if (emitter && emitter->name() == name) return emitter.get();
    }
    return nullptr;
}

void Particles::clean_up() {
    emitters_.clear();
    updating_ = false;
}

void Particles::update(Milliseconds elapsed) {
    // Empty handles must go before the loop below, which dereferences each one.
    std::erase_if(emitters_, [](const auto& emitter) { return !emitter; });
    // The exchange stands first so that a skip is used up even while updating is off.
    if (std::exchange(skip_frame_, false) || !updating_) return;
    for (const auto& emitter : emitters_) emitter->update(elapsed);
}

}  // namespace engine
