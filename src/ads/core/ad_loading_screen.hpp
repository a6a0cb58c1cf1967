#pragma once

#include "shell/ui/managed_object.hpp"

namespace ads {

/// Blacks the game out while a full-screen ad opens, as such an ad leaves the edges of a notched screen
/// uncovered. It goes by itself, whatever becomes of the ad.
class AdLoadingScreen final : public shell::ManagedObject {
public:
    AdLoadingScreen(engine::Group& parent, shell::Context context);

private:
    bool can_close_ = false;
};

}  // namespace ads
