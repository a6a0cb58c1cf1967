#include "promo/icon/page_ring.hpp"

#include <cmath>

namespace promo {

void PageRing::fix_middles_neighbours(std::size_t page, float x) {
    const long pages_off = std::lround(x / page_width_);
    const float rest = x - static_cast<float>(pages_off) * page_width_;
    middle_ = page_beside(page, -pages_off);

    for (engine::Node* const each : pages_) each->visible = false;
    if (rest > 0) show(page_beside(middle_, -1), rest - page_width_);
    if (rest < 0) show(page_beside(middle_, 1), rest + page_width_);
    show(middle_, rest);
}

std::size_t PageRing::page_beside(std::size_t page, long steps) const {
    const long count = std::ssize(pages_);
    return static_cast<std::size_t>((static_cast<long>(page) + steps % count + count) % count);
}

void PageRing::show(std::size_t page, float x) {
    pages_[page]->visible = true;
    pages_[page]->x = x;
}

}  // namespace promo
