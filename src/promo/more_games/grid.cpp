#include "promo/more_games/grid.hpp"

#include "shell/ui/layout.hpp"

namespace promo {
namespace {

constexpr engine::Size gap{15, 10};
constexpr float margin = 20;
constexpr float heading_height = 60;

}  // namespace

Grid::Grid(shell::Context context) {
    const shell::Layout layout(context);
    const float width = layout.visible().width();
    const float usable =
        std::min({context.engine.screen().safe_area().width(), width, layout.get_safe_width()});
    columns = layout.orientation() == shell::Orientation::portrait ? 4 : 6;

    const float cell_width = (usable - margin) / static_cast<float>(columns) - gap.width;
    const float fit = cell_width / icon_size.width;
    scale = std::min(fit, 1.0F);
    step = {cell_width + gap.width, icon_size.height * fit + gap.height};
    first = {(step.width + margin + width - usable) / 2, step.height / 2 + heading_height};
}

engine::Point Grid::cell(std::size_t index) const {
    const std::size_t row = index / columns;
    const std::size_t column = index % columns;
    return first +
           engine::Point{step.width * static_cast<float>(column), step.height * static_cast<float>(row)};
}

}  // namespace promo
