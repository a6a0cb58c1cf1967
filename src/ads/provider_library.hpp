#pragma once

#include <functional>
#include <string_view>

#include "ads/hook.hpp"
#include "engine/core/system_event.hpp"

namespace ads {

/// All that the core knows of an ad network. A library sets the operations that it offers and leaves the
/// others empty. It reports every result as an ad event, and may do so inside the call.
///
/// A hook lasts only for the call: copy what is needed later.
struct ProviderLibrary {
    using Operation = std::function<void(const Hook&)>;

    ProviderLibrary() = default;
    ProviderLibrary(const ProviderLibrary&) = delete;
    ProviderLibrary& operator=(const ProviderLibrary&) = delete;
    virtual ~ProviderLibrary() = default;

    /// Called at every start of the core. No load, show or query comes before it.
    std::function<void(const InitParams&)> init;

    // Each load is answered by one "preload", and the waterfall waits for it.
    Operation load_interstitial;
    Operation show_interstitial;
    Operation load_video;  ///< A skippable video that serves as an interstitial.
    Operation show_video;
    Operation load_rewarded_video;
    Operation show_rewarded_video;
    std::function<bool(const Hook&)> is_rewarded_video_ready;

    Operation load_banner;  ///< Loads and shows; answered by one "show".
    Operation hide_banner;
    Operation destroy_banner;

    Operation load_panel;
    Operation show_panel;
    Operation hide_panel;

    std::function<void(const engine::SystemEvent&)> onSystemEvent;
};

}  // namespace ads
