#pragma once

#include <cstddef>
#include <vector>

#include "engine/display/node.hpp"

namespace promo {

/// Pages side by side, the first again after the last. Only the one nearest the middle of the screen and
/// the neighbour that fills the gap beside it are shown, so no other page can drift into view.
class PageRing {
public:
    explicit PageRing(float page_width) : page_width_(page_width) {}

    void add(engine::Node& page) { pages_.push_back(&page); }
    std::size_t size() const { return pages_.size(); }

    std::size_t get_middle_creative() const { return middle_; }

    /// How far the middle page lies to the right: half a page at most, either way.
    float offset() const { return pages_[middle_]->x; }

    /// Puts a page at `x`, however far off the screen, and the ring around it.
    void fix_middles_neighbours(std::size_t page, float x);

private:
    std::size_t page_beside(std::size_t page, long steps) const;
    void show(std::size_t page, float x);

    float page_width_;
    std::vector<engine::Node*> pages_;
    std::size_t middle_ = 0;
};

}  // namespace promo
