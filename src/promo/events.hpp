#pragma once

namespace promo {

/// Hides or shows the promotion icon's pictures. The icon goes on rotating meanwhile.
struct show_crosspromo_icon {
    bool mode = false;
    bool bounce = false;  ///< Pops the icon in as it comes back.
};

/// Moves the promotion icon on to its next app.
struct change_crosspromo_icon {};

/// The gallery has opened or closed.
struct on_crosspromo_open {
    bool mode = false;
};

/// Whether the more-games list holds apps that the player has not seen.
struct new_crosspromo_apps {
    bool status = false;
};

}  // namespace promo
