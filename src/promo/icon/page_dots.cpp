#include "promo/icon/page_dots.hpp"

#include "engine/display/image.hpp"

namespace promo {
namespace {

constexpr engine::Size dot_size{10, 10};
constexpr float pitch = 15;

}  // namespace

PageDots::PageDots(engine::Group& parent, std::size_t count) : Group(parent) {
    const float middle = (static_cast<float>(count) - 1) / 2;
    for (std::size_t i = 0; i < count; ++i) {
        const engine::Point place{(static_cast<float>(i) - middle) * pitch, 0};
        dots_.push_back({add_at<engine::Image>(place, "cross_icon/xp_spot_empty.png", dot_size),
                         add_at<engine::Image>(place, "cross_icon/xp_spot_full.png", dot_size)});
    }
}

void PageDots::set_dot(std::size_t page) {
    for (std::size_t i = 0; i < dots_.size(); ++i) {
        dots_[i].on.visible = i == page;
        dots_[i].off.visible = i != page;
    }
}

}  // namespace promo
