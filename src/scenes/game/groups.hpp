#pragma once

#include <string_view>

#include "engine/display/group.hpp"

namespace scenes {

/// The layers of the game scene, each level from the bottom up. They last as long as the view.
struct Groups {
    explicit Groups(engine::Group& view);

    /// The group that a catalogue record names. Throws `std::invalid_argument` for any other name.
    engine::Group& named(std::string_view name) const;

    engine::Group& main_group;

    // In `main_group`.
    engine::Group& back_group;    ///< Its listener hears every touch that the girl and the bars let through.
    engine::Group& scale_group;   ///< Zooms the girl about its own position.
    engine::Group& addons_group;  ///< Above the girl, and not zoomed with her.
    engine::Group& effect_group;
    engine::Group& interface_group;
    engine::Group& selector_group;
    engine::Group& menu_group;
    engine::Group& menu_side_group;
    engine::Group& popup_group;

    /// In `scale_group`. Its coordinates are the screen's until the first zoom.
    engine::Group& girl_group;

    // In `girl_group`.
    engine::Group& hair_back_group;
    engine::Group& bubbles_back_group;
    engine::Group& body_group;
    engine::Group& clothes_group;
    engine::Group& head_group;
    engine::Group& earrings_group;
    engine::Group& hair_group;
};

}  // namespace scenes
