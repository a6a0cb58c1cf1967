#pragma once

#include <functional>

#include "shell/context.hpp"

namespace shell {

class BackKey;

/// Either may be empty. The back key closes the gate with neither.
struct ParentalGateCall {
    std::function<void()> success_callback;  ///< A second after the right answer.
    std::function<void()> fail_callback;     ///< On Cancel, and on the close button.
};

/// Puts a sum in front of every link that leaves the app.
class ParentalGate {
public:
    ParentalGate(Context context, BackKey& back_key)
        : context_(context), back_key_(back_key), parental_gate_on_(context.settings.parental_gate) {}

    /// With the gate switched off the call succeeds at once; while a gate is open it is dropped.
    /// The gate keeps the callbacks until it closes, so they must not rely on a screen that may go first.
    void show_dialog(ParentalGateCall call);

    bool is_open() const { return static_cast<bool>(dialog_); }

private:
    Context context_;
    BackKey& back_key_;
    bool parental_gate_on_;
    engine::Owned<engine::Node> dialog_;
};

}  // namespace shell
