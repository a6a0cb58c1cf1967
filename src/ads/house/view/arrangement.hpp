#pragma once

#include <vector>

#include "ads/house/view/layout_template.hpp"
#include "engine/display/node.hpp"

namespace ads::house {

/// Cuts the view into the template's blocks, and puts items into them. The view must stand at the origin
/// meanwhile.
class Arrangement {
public:
    Arrangement(const LayoutTemplate& layout, engine::Size view);

    void place(engine::Node& node, const Placement& placement) const;

private:
    void place_in_block(engine::Node& node, const Placement& placement) const;
    void keep_in_view(engine::Node& node) const;

    engine::Rect view_;
    std::vector<engine::Rect> blocks_;
};

void apply_look(engine::Node& node, const Look& look);

}  // namespace ads::house
