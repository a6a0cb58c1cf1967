#pragma once

#include "shell/ui/managed_object.hpp"

namespace shell {

class BackKey;

/// A managed object that covers the screen and owns the back key for as long as it is open.
class ModalScreen : public ManagedObject {
protected:
    ModalScreen(engine::Group& parent, Context context, BackKey& back_key, DebugLog debug);

    virtual void on_back_key() = 0;

    const DebugLog debug_;

private:
    bool key(const engine::KeyEvent& event);
    void on_remove() final;

    BackKey& back_key_;
};

/// A modal screen's key listener: prints the key, runs `close` when the back key goes down, and answers
/// whether the key is consumed.
bool handle_modal_key(const engine::KeyEvent& event, const engine::System& system, const DebugLog& debug,
                      const std::function<void()>& close);

}  // namespace shell
