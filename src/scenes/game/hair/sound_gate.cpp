/*
 * Plays one randomly picked sound, then stays closed for a random pause; calls made meanwhile are
 * dropped, not queued.
 */
#include "scenes/game/hair/sound_gate.hpp"

namespace scenes {

void SoundGate::play() {
    if (closed_) return;
    sounds_.playSound(engine_.random.pick(choice_));

    const int pause = engine_.random.between(static_cast<int>(pause_.shortest.count()),
                                             static_cast<int>(pause_.longest.count()));
    closed_ = engine_.timers.countdown(engine::Milliseconds(pause));
}

}  // namespace scenes
