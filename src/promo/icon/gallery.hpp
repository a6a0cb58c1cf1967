#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string_view>

#include "promo/icon/page_ring.hpp"
#include "promo/icon/promotion_entry.hpp"
#include "promo/promo_screen.hpp"

namespace promo {

class GalleryPage;
class PageDots;

/// A page for each promoted app, turned by dragging, by flicking or with the arrows. A page is made when it
/// comes next to the middle, and goes when it is two away, so that opening costs three pages at most.
class Gallery final : public PromoScreen {
public:
    /// Opens at the page of the app `sku`, or at the first.
    Gallery(engine::Group& parent, Services services, shell::DebugLog debug, const PromotionEntries& entries,
            std::string_view sku, std::function<void()> on_close);

private:
    /// Where the next page comes from.
    enum class Side { left, right };

    void add_strip(std::string_view sku);
    GalleryPage& page_at(std::size_t number);
    void add_arrow(Side side);
    void add_sticker_and_close_button();

    bool touch(const engine::Touch& touch);
    void let_go(const engine::Touch& touch);
    std::optional<Side> flick_of(const engine::Touch& touch) const;
    void turn_page(Side side, std::string_view mode);
    void slide_middle_page(float to, engine::Milliseconds time, std::string_view mode);
    void place_page(std::size_t page, float page_x);
    void on_creative_displayed(std::string_view mode);
    void on_destroy() override;

    std::function<void()> on_close_;
    PromotionEntries entries_;
    engine::Group* strip_ = nullptr;             // Holds the pages, in screen coordinates.
    std::map<std::size_t, GalleryPage*> pages_;  // Those made, by their number from 0.
    PageRing ring_;
    PageDots* dots_ = nullptr;  // A single page has none.
    std::optional<std::size_t> current_creative_id_;
    bool arrows_disabled_ = false;
    engine::Milliseconds start_time_{0};
    float last_x_ = 0;
};

}  // namespace promo
