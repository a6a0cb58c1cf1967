#include "host/graphics/typeface.hpp"

#include <algorithm>
#include <cmath>

namespace host {
namespace {

constexpr int eighths = 8;
constexpr int ruler_size = 256;  // Large, so that measures in whole pixels are fine enough.
constexpr std::size_t max_open_sizes = 24;

float in_ems(int ruler_pixels) { return static_cast<float>(ruler_pixels) / ruler_size; }

}  // namespace

std::unique_ptr<Typeface> Typeface::open(Path file) {
    std::unique_ptr<Typeface> face(new Typeface(std::move(file)));
    return face->ruler_ ? std::move(face) : nullptr;
}

Typeface::Typeface(Path file) : file_(std::move(file)) {
    TTF_Init();
    ruler_ = open_at(ruler_size * eighths);
}

Typeface::~Typeface() {
    sizes_.clear();
    ruler_.reset();
    TTF_Quit();
}

float Typeface::line_height() const { return in_ems(TTF_FontHeight(ruler_.get())); }

float Typeface::ascent() const { return in_ems(TTF_FontAscent(ruler_.get())); }

float Typeface::width_of(const std::string& line) const {
    int width = 0;
    TTF_SizeUTF8(ruler_.get(), line.c_str(), &width, nullptr);
    return in_ems(width);
}

Typeface::Line Typeface::render(const std::string& line, float pixel_size) {
    const int size = std::max(static_cast<int>(std::lround(pixel_size * eighths)), eighths);
    if (!sizes_.contains(size) && sizes_.size() >= max_open_sizes) sizes_.clear();
    Font& font = sizes_[size];
    if (!font) font = open_at(size);
    if (!font) return {};

    return {
        Bitmap::from_straight_alpha(TTF_RenderUTF8_Blended(font.get(), line.c_str(), {255, 255, 255, 255})),
        TTF_FontAscent(font.get())};
}

// Sizes in points are whole numbers; at nine dots an inch a point is an eighth of a pixel.
Typeface::Font Typeface::open_at(int eighths_of_a_pixel) const {
    constexpr unsigned dots_per_inch = 72 / eighths;
    Font font(TTF_OpenFontDPI(file_.c_str(), eighths_of_a_pixel, dots_per_inch, dots_per_inch));
    if (font) TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT_SUBPIXEL);  // Keeps the widths in proportion.
    return font;
}

}  // namespace host
