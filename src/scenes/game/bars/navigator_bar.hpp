#pragma once

#include <functional>
#include <vector>

#include "scenes/game/bars/bar.hpp"
#include "scenes/game/catalogue.hpp"
#include "scenes/game/groups.hpp"
#include "shell/context.hpp"

namespace scenes {

/// The tools, categories or backgrounds of a stage, across the top of the screen.
class NavigatorBar {
public:
    using Pick = std::function<void(const NavigatorEntry&)>;

    static constexpr float height = 55;

    /// The entries must outlive the bar.
    NavigatorBar(shell::Context context, const Groups& groups, const engine::Rect& area,
                 const std::vector<NavigatorEntry>& entries, const Pick& on_pick);

    /// Marks the entry with this `index`, and no other.
    void highlight(int index);

private:
    struct Button {
        const NavigatorEntry& entry;
        engine::Image& icon;
        engine::Image& selected_img;
    };

    void add(shell::Context context, const NavigatorEntry& entry, const Pick& on_pick);

    Bar bar_;
    std::vector<Button> navigator_buttons_;
};

}  // namespace scenes
