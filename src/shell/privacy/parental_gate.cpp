/*
 * Either opens the dialog and hands it the callbacks, or, with the gate off, runs the success
 * callback before returning.
 */
#include "shell/privacy/parental_gate.hpp"

#include "shell/privacy/gate_dialog.hpp"

namespace shell {

void ParentalGate::show_dialog(ParentalGateCall call) {
    if (is_open()) return;
    if (parental_gate_on_) {
        dialog_ = own(context_.engine.stage().add<GateDialog>(context_, back_key_, std::move(call)));
    } else if (call.success_callback) {
        call.success_callback();
    }
}

}  // namespace shell
