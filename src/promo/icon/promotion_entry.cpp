#include "promo/icon/promotion_entry.hpp"

#include "engine/data/json.hpp"

namespace promo {
namespace {

namespace json = engine::json;
using engine::Json;
using json::field;

constexpr float default_icon_side = 34;
constexpr double longest_side = 10'000;
constexpr double default_display_seconds = 60;
constexpr double longest_display_seconds = 1e9;

std::optional<float> read_side(const Json& value, std::optional<float> fallback) {
    const auto side = json::number(value);
    if (!side || *side <= 0 || *side > longest_side) return fallback;
    return static_cast<float>(*side);
}

std::string without_suffix(std::string name, std::string_view suffix) {
    const std::string ending = std::string(suffix) + ".png";
    if (name.ends_with(ending)) name.erase(name.size() - ending.size(), suffix.size());
    return name;
}

std::optional<PromotionImage> read_image(const Json& record, std::string_view suffix,
                                         std::optional<float> default_side = {}) {
    const auto source =
        RemotePicture::at(json::as_text(field(record, suffix.empty() ? "image" : "image_hd")));
    const auto width = read_side(field(record, "width"), default_side);
    const auto height = read_side(field(record, "height"), default_side);
    if (!source || !width || !height) return std::nullopt;
    return PromotionImage{*source, engine::document(without_suffix(source->file, suffix)), {*width, *height}};
}

engine::Milliseconds read_display_time(const Json& value) {
    const double seconds = json::number(value).value_or(default_display_seconds);
    return std::clamp(seconds, 0.0, longest_display_seconds) * 1s;
}

}  // namespace

PromotionLook PromotionLook::of(const shell::Layout& layout) {
    return {.suffix = std::string(layout.getSuffix().suffix),
            .portrait = layout.orientation() == shell::Orientation::portrait};
}

std::optional<PromotionEntry> read_promotion_entry(const Json& record, const PromotionLook& look) {
    const auto position = json::number(field(record, "position"));
    const auto icon = read_image(field(record, "icon"), look.suffix, default_icon_side);
    const auto creative =
        read_image(field(record, look.portrait ? "image_portrait" : "image_landscape"), look.suffix);
    if (!position || !icon || !creative) return std::nullopt;

    return PromotionEntry{
        .app_sku = json::as_text(field(record, "app_sku")),
        .position = *position,
        .display_time = read_display_time(field(record, "display_time")),
        .link = {json::text(field(record, "app_name")), json::text(field(record, "app_url"))},
        .view_url = json::text(field(record, "view_url")).value_or(""),
        .icon = *icon,
        .creative = *creative};
}

}  // namespace promo
