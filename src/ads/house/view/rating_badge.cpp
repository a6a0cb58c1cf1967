/*
 * Draws a rating as five partly filled stars, with a count of users beside them. The constructor
 * makes all the display objects, and each half is left out when the creative lacks its value. Both
 * halves are measured from the left edge, which lies half of the item width to the left of the
 * origin, by the offsets in the style.
 */
#include "ads/house/view/rating_badge.hpp"

#include "engine/data/text.hpp"
#include "engine/display/bitmap_text.hpp"
#include "engine/display/image.hpp"

namespace ads::house {
namespace {

constexpr int star_count = 5;
constexpr int tenths_per_star = 10;
constexpr engine::Size star_frame{20, 20};
constexpr float star_inset = 2;  ///< The empty rim of a frame.
constexpr engine::Point first_frame{2, 2};
constexpr engine::Point frame_pitch{0, 24};
constexpr engine::Size users_icon{11, 11};

/// Frame n is a star filled by n tenths.
engine::Sheet star_sheet(engine::Display& display) {
    engine::Sheet sheet{display.load_picture("lib_ads/lib_ads_tandrel/star_rate.png")};
    for (int tenths = 0; tenths <= tenths_per_star; ++tenths) {
        // The frames lie below one another, 24 apart, so frame 3 starts at x 2 and y 74. There are
        // eleven of them, since both 0 and 10 tenths count.
        sheet.frames.push_back(
            engine::Rect::at(first_frame + frame_pitch * static_cast<float>(tenths), star_frame));
    }
    return sheet;
}

std::string in_groups_of_three(double number) {
    std::string text = engine::format_number(number);
    // Grouping starts after a minus sign and ends before a fraction or an exponent. Working from
    // the right keeps the positions still to come valid: 1234567 becomes "1234 567" and then "1
    // 234 567".
    const std::size_t first = text.find_first_not_of('-');
    std::size_t end = std::min(text.find_first_of(".e"), text.size());
    for (; end > first + 3; end -= 3) text.insert(end - 3, 1, ' ');
    return text;
}

}  // namespace

RatingBadge::RatingBadge(engine::Group& parent, shell::Context context, const BadgeStyle& style,
                         const Creative& creative)
    : ManagedObject(parent, context) {
    if (creative.rating) add_stars(style, *creative.rating);
    if (creative.users) add_users(style, *creative.users);
}

void RatingBadge::add_stars(const BadgeStyle& style, double rating) {
    // A step is the visible width of a star without its rim. With the default style it is 16 *
    // 0.695 = 11.12, which leaves a gap of 67 - 55.6 = 11.4, or 2.85 between neighbours. Stars too
    // wide for their space get no spacing and run past stars_max_x.
    const float step = (star_frame.width - 2 * star_inset) * style.stars_scale;
    const float gap = style.stars_max_x - style.stars_min_x - star_count * step;
    const float spacing = std::max(gap, 0.0F) / (star_count - 1);
    const auto tenths =
        static_cast<int>(std::lround(std::clamp<double>(rating, 0, star_count) * tenths_per_star));

    const engine::Sheet sheet = star_sheet(display());
    engine::Point at{-style.item_width / 2 + style.stars_min_x + step / 2, -step / 2};
    for (int i = 0; i < star_count; ++i) {
        // Each star takes what the stars before it have left over. A rating of 3.7 is 37 tenths
        // and gives the frames 10, 10, 10, 7 and 0.
        const auto frame =
            static_cast<std::size_t>(std::clamp(tenths - i * tenths_per_star, 0, tenths_per_star));
        add_item(fmt::format("star_{}", i + 1),
                 add_at<engine::Image>(at, sheet, frame, star_frame * style.stars_scale));
        at.x += step + spacing;
    }
}

void RatingBadge::add_users(const BadgeStyle& style, double users) {
    const engine::Point at{-style.item_width / 2 + style.text_min_x, 0};
    auto& icon = add_at<engine::Image>(at, "lib_ads/lib_ads_tandrel/person_icon.png", users_icon);
    icon.anchor = engine::anchors::bottom_left;

    auto& count =
        add_at<engine::BitmapText>(at + engine::Point{style.text_offset_x, style.text_offset_y},
                                   in_groups_of_three(users), "open_sans_regular_64", style.font_size);
    count.anchor = engine::anchors::bottom_left;
    count.fill = style.font_color;
}

}  // namespace ads::house
