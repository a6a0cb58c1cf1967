#pragma once

#include <functional>

#include "promo/promo_button.hpp"

namespace promo {

class GameCatalogue;

enum class ButtonSize { full, mini, micro };

/// Opens the more-games list, and wears a badge while that holds apps the player has not seen.
class MoreGamesButton final : public PromoButton {
public:
    MoreGamesButton(engine::Group& parent, Services services, shell::DebugLog debug, GameCatalogue& catalogue,
                    ButtonSize size, std::function<void()> on_tap);

private:
    void show_badge(bool shown);
    void on_switched_on() override;

    GameCatalogue& catalogue_;
    ButtonSize size_;
};

}  // namespace promo
