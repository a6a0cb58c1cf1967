#include "promo/icon/page_ring.hpp"

#include <cmath>

namespace promo {

PageRing::InView PageRing::fix_middles_neighbours(std::size_t page, float x) {
    const long pages_off = std::lround(x / page_width_);
    offset_ = x - static_cast<float>(pages_off) * page_width_;
    middle_ = page_beside(page, -pages_off);

    const Place middle{middle_, offset_};
    if (offset_ > 0) return {Place{page_beside(middle_, -1), offset_ - page_width_}, middle};
    if (offset_ < 0) return {Place{page_beside(middle_, 1), offset_ + page_width_}, middle};
    return {middle, middle};
}

std::array<std::size_t, 3> PageRing::around_middle() const {
    return {page_beside(middle_, -1), middle_, page_beside(middle_, 1)};
}

std::size_t PageRing::page_beside(std::size_t page, long steps) const {
    const auto count = static_cast<long>(size_);
    return static_cast<std::size_t>((static_cast<long>(page) + steps % count + count) % count);
}

}  // namespace promo
