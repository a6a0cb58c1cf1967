#pragma once

#include "engine/core/geometry.hpp"
#include "shell/debug/debug_log.hpp"
#include "shell/ui/layout.hpp"

/// The maker's own interstitials: downloaded pictures, laid out by a downloaded template.
namespace ads::house {

inline shell::DebugLog debug_log(shell::Context context) { return {context, "LIB_ADS_TANDREL"}; }

/// What an ad covers. In portrait it keeps clear of the notch and the home bar.
inline engine::Size ad_size(shell::Context context) {
    const engine::Size visible = shell::Layout(context).visible().size();
    if (context.settings.orientation == "landscape") return visible;
    return {visible.width, context.engine.screen().safe_area().height()};
}

}  // namespace ads::house
