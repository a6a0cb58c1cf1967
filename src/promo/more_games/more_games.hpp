#pragma once

#include "promo/services.hpp"
#include "shell/ui/managed_object.hpp"

namespace promo {

enum class ButtonSize { full, mini, micro };

/// The menu's promotion of the maker's other apps: a button, and the list behind it.
class MoreGames {
public:
    explicit MoreGames(Services services);

    /// It places itself at the bottom right of the screen.
    shell::ManagedObject& new_crosspromo_button(engine::Group& parent, ButtonSize size = ButtonSize::full);

    /// Closes the list at once, if it is open, and stops waiting for its icons. The button stays.
    void destroy();

private:
    Services services_;
};

}  // namespace promo
