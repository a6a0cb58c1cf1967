#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/display/group.hpp"
#include "engine/time/clock.hpp"

namespace host {

/// What fills the screen in place of an ad.
struct Card {
    std::string title;
    std::string caption;
    std::optional<engine::Milliseconds> closes_after;
};

void add_card(engine::Group& view, const Card& card, std::function<void()> on_tap);

}  // namespace host
