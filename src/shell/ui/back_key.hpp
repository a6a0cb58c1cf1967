#pragma once

#include "shell/context.hpp"

namespace shell {

class SoundRegistry;

/// Hands the back key to the current scene, and keeps the system from closing the app with it.
class BackKey {
public:
    BackKey(Context context, SoundRegistry& sounds);

    /// Set while a modal screen owns the key. A plain flag: the first of two to close clears it.
    bool KEY_EVENT_BLOCKED = false;

private:
    bool key(const engine::KeyEvent& event);

    Context context_;
    SoundRegistry& sounds_;
    engine::Subscription keys_;
};

/// The back key as modal screens know it: "back" on Android, "q" in the simulator.
bool closes_modal_screen(const engine::KeyEvent& event, const engine::System& system);

}  // namespace shell
