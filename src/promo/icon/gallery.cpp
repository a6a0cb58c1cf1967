/*
 * Shows the promoted apps as a strip of pages that can be dragged, flicked or turned with arrows.
 * The ring works out which page is in the middle and which are in view; `place_page` puts its
 * answer on screen, making pages near the middle and destroying the others. Drags call it
 * directly, while arrows, flicks and released drags go through `slide_middle_page`, which calls it
 * at each step. When a slide arrives, a new middle page is told that it is displayed, and how the
 * player got there.
 */
#include "promo/icon/gallery.hpp"

#include "engine/display/image.hpp"
#include "engine/display/rectangle.hpp"
#include "promo/controls.hpp"
#include "promo/icon/gallery_page.hpp"
#include "promo/icon/page_dots.hpp"
#include "shell/ui/tap.hpp"

namespace promo {
namespace {

using engine::Image;
using engine::Point;
using engine::Size;
using engine::Touch;

constexpr engine::Milliseconds turn_time = 500ms;
constexpr engine::Milliseconds shortest_snap = 100ms;
constexpr engine::Milliseconds snap_time_per_unit = 1ms;

constexpr engine::Milliseconds longest_flick = 250ms;
constexpr float shortest_flick = 15;
constexpr float steepest_flick = 30;

float degrees_off_horizontal(Point from, Point to) {
    // Folds opposite directions together, so that left and right count alike: 170 gives 260 mod
    // 180 - 90 = -10, so 10 degrees, the same as 10 does.
    return std::abs(std::fmod(engine::angle(from, to) + 90, 180.0F) - 90);
}

}  // namespace

Gallery::Gallery(engine::Group& parent, Services services, shell::DebugLog debug,
                 const PromotionEntries& entries, std::string_view sku, std::function<void()> on_close)
    : PromoScreen(parent, services, std::move(debug)),
      on_close_(std::move(on_close)),
      entries_(entries),
      ring_(area_.width(), entries.size()) {
    set_background(layer("back").add<engine::Rectangle>(area_.size(), engine::black));
    // A single page has nothing to turn to, so it gets neither arrows nor dots; `place_page` tests
    // `dots_` for that reason.
    if (entries_.size() > 1) {
        add_arrow(Side::left);
        add_arrow(Side::right);
        const Point place{area_.centre().x, area_.bottom - 10};
        dots_ = &add_item("dots", layer("front").add_at<PageDots>(place, entries_.size()));
    }
    if (!entries_.empty()) add_strip(sku);
    add_sticker_and_close_button();
}

void Gallery::add_strip(std::string_view sku) {
    auto& strip = layer("middle").add_at<engine::Container>(area_.centre(), area_.size());
    strip.on_touch([this](const Touch& event) { return touch(event); });
    // Undoes the container's shift to the centre, so that pages are placed in the area's own
    // coordinates.
    strip_ = &strip.add_at<engine::Group>(area_.centre() * -1);

    std::size_t requested = 0;
    for (std::size_t number = 0; number < entries_.size(); ++number) {
        // An unknown sku leaves page 0, and of several equal ones the last wins.
        if (entries_[number].app_sku == sku) requested = number;
    }
    place_page(requested, 0);
    on_creative_displayed("icon");
}

GalleryPage& Gallery::page_at(std::size_t number) {
    GalleryPage*& made = pages_[number];
    if (made == nullptr) {
        made = &add_item(fmt::format("creative_{}", number + 1),
                         strip_->add<GalleryPage>(services_, debug_, entries_[number], enabled_));
    }
    return *made;
}

void Gallery::add_arrow(Side side) {
    const bool left = side == Side::left;
    const float outward = left ? -1 : 1;
    const float reach = area_.width() / 2 - 20 - shell::Layout(context()).get_safe_offset();
    const std::string name = left ? "arrow_left" : "arrow_right";

    auto& arrow = add_item(name, layer("front").add<Image>("cross_icon/xp_arrow.png", Size{30, 35}));
    arrow.set_position(area_.centre() + Point{outward * reach, 0});
    // Mirrors the left arrow; the bounce gets the same value, or it would come to rest unmirrored.
    arrow.xScale = outward;
    arrow.on_touch([this, side, outward, name](const Touch& touch) {
        if (arrows_disabled_ || !enabled_ || !shell::completes_tap(touch)) return true;
        items[name].bounce = press(services_, *touch.target, quick_bounce(outward), {});
        turn_page(side, "button");
        return true;
    });
}

void Gallery::add_sticker_and_close_button() {
    const shell::Layout layout(context());
    const float side_inset = layout.get_safe_offset();
    const bool portrait = layout.orientation() == shell::Orientation::portrait;
    const float top_inset = portrait ? layout.get_safe_offset(shell::Orientation::portrait) : 0;

    auto& sticker = add_item("ad", layer("front").add<Image>("cross_icon/xp_ad_sticker.png", Size{45, 31}));
    sticker.anchor = engine::anchors::bottom_left;
    sticker.set_position({area_.left + side_inset + 4, area_.bottom - 3});

    auto& close = add_item("close", layer("front").add<Image>("cross_icon/xp_cancel.png", Size{40, 40}));
    close.set_position({area_.right - 25 - side_inset, area_.top + 25 + top_inset});
    close_on_tap(close, quick_bounce());
}

bool Gallery::touch(const Touch& touch) {
    if (!enabled_ || entries_.size() == 1) return true;

    engine::Node& strip = *touch.target;
    if (touch.began()) {
        strip.take_focus();
        cancel_transition("snap_middle");
        // The touch may have stopped a turn, which had disabled the arrows until its arrival.
        arrows_disabled_ = false;
        start_time_ = context().engine.clock.uptime();
    } else if (strip.has_focus() && touch.moved()) {
        // Moves by the step since the last event: offset 40 and a finger going from 100 to 112
        // give 52.
        place_page(ring_.get_middle_creative(), ring_.offset() + touch.at.x - last_x_);
    } else if (strip.has_focus()) {
        let_go(touch);
    }
    last_x_ = touch.at.x;
    return true;
}

void Gallery::let_go(const Touch& touch) {
    if (const auto side = flick_of(touch)) {
        debug_("Swipe: {}", side == Side::left ? "left" : "right");
        turn_page(*side, "swipe");
    } else {
        // Settles whichever page is in the middle now, and takes longer from further off: an
        // offset of -150 takes 100 + 150 = 250 ms.
        slide_middle_page(0, shortest_snap + std::abs(ring_.offset()) * snap_time_per_unit, "drag");
    }
}

std::optional<Gallery::Side> Gallery::flick_of(const Touch& touch) const {
    const float dx = touch.at.x - touch.start.x;
    const bool is_flick = context().engine.clock.uptime() - start_time_ < longest_flick &&
                          std::abs(dx) > shortest_flick &&
                          degrees_off_horizontal(touch.start, touch.at) < steepest_flick;

    // A flick that has brought the next page into the middle already must not turn a second one.
    const bool page_is_leaving = std::abs(dx) < area_.width() / 2 && dx * ring_.offset() > 0;
    // At a width of 480, a quick level drag of 60 with the offset at 60 turns the page, while one
    // of 300 is past the half, 240, and only settles.
    if (!is_flick || !page_is_leaving) return std::nullopt;
    return dx > 0 ? Side::left : Side::right;
}

void Gallery::turn_page(Side side, std::string_view mode) {
    arrows_disabled_ = true;
    slide_middle_page(side == Side::left ? area_.width() : -area_.width(), turn_time, mode);
}

void Gallery::slide_middle_page(float to, engine::Milliseconds time, std::string_view mode) {
    // Page and start are fixed here, because `place_page` may make another page the middle
    // halfway, and `progress` has to go on measuring from the same one.
    const auto slide = [this, page = ring_.get_middle_creative(), from = ring_.offset(), to](float progress) {
        place_page(page, std::lerp(from, to, progress));
    };
    // Outlives this call and keeps `mode` as a view, so callers must pass text that lasts, as the
    // literals here do.
    const auto arrive = [this, mode] {
        arrows_disabled_ = false;
        on_creative_displayed(mode);
    };
    transitions["snap_middle"] = context().engine.tweens.to(
        *this,
        {.time = time, .easing = engine::easing::in_out_sine, .on_progress = slide, .on_complete = arrive});
}

void Gallery::place_page(std::size_t page, float page_x) {
    const PageRing::InView in_view = ring_.fix_middles_neighbours(page, page_x);

    const auto near = ring_.around_middle();
    std::erase_if(pages_, [&](const auto& made) {
        const bool stays = std::ranges::find(near, made.first) != near.end();
        // The item's name has to be built as in `page_at`: page 0 is "creative_1".
        if (!stays) destroy_item(fmt::format("creative_{}", made.first + 1));
        return !stays;
    });
    // Makes the neighbours ahead of need and hides them all, so that only those in view are shown
    // below.
    for (const std::size_t number : near) page_at(number).visible = false;
    for (const auto& [number, x] : in_view) {
        GalleryPage& shown = page_at(number);
        shown.visible = true;
        shown.x = x;
    }
    if (dots_ != nullptr) dots_->set_dot(ring_.get_middle_creative());
}

void Gallery::on_creative_displayed(std::string_view mode) {
    const std::size_t middle = ring_.get_middle_creative();
    // Stores the new middle while comparing the old, so a drag that falls back to the same page is
    // not reported again.
    if (std::exchange(current_creative_id_, middle) != middle) page_at(middle).on_displayed(mode);
}

void Gallery::on_destroy() {
    PromoScreen::on_destroy();
    // Must hold a function, as calling an empty `std::function` throws.
    on_close_();
}

}  // namespace promo
