#pragma once

#include "engine/display/node.hpp"

namespace shell {

/// Follows a touch on a control: takes the focus when it begins, and answers true when it is over with
/// the finger still inside.
inline bool completes_tap(const engine::Touch& touch) {
    engine::Node& control = *touch.target;
    if (touch.began()) control.take_focus();
    if (!touch.is_over() || !control.has_focus()) return false;
    control.release_focus();
    return control.bounds().contains(touch.at);
}

}  // namespace shell
