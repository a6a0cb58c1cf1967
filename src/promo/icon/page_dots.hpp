#pragma once

#include <cstddef>
#include <vector>

#include "engine/display/group.hpp"

namespace promo {

/// A row of dots, centred on its position, of which the current page's is full.
class PageDots final : public engine::Group {
public:
    PageDots(engine::Group& parent, std::size_t count);

    void set_dot(std::size_t page);

private:
    struct Dot {
        engine::Node& off;
        engine::Node& on;
    };

    std::vector<Dot> dots_;
};

}  // namespace promo
