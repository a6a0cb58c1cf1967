#pragma once

#include <array>
#include <cstddef>

namespace promo {

/// Pages side by side, the first again after the last. Only the one nearest the middle of the screen and
/// the neighbour that fills the gap beside it are in view, so no other page can drift in.
class PageRing {
public:
    struct Place {
        std::size_t page;
        float x;
    };
    /// The middle page last: with two pages, one of them may be listed twice.
    using InView = std::array<Place, 2>;

    PageRing(float page_width, std::size_t size) : page_width_(page_width), size_(size) {}

    std::size_t size() const { return size_; }

    std::size_t get_middle_creative() const { return middle_; }

    /// How far the middle page lies to the right: half a page at most, either way.
    float offset() const { return offset_; }

    /// Puts a page at `x`, however far off the screen, and the ring around it.
    InView fix_middles_neighbours(std::size_t page, float x);

    /// The pages that a finger or an arrow brings in next, and the middle one.
    std::array<std::size_t, 3> around_middle() const;

private:
    std::size_t page_beside(std::size_t page, long steps) const;

    float page_width_;
    std::size_t size_;
    std::size_t middle_ = 0;
    float offset_ = 0;
};

}  // namespace promo
