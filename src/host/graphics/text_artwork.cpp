/*
 * Breaks a text into lines when it is laid out and paints the lines when pixels are wanted.
 * `lay_out` measures in ems and multiplies by the font size to get the size of the artwork;
 * `rasterise` can then run at differing densities without breaking the lines again.
 */
#include "host/graphics/text_artwork.hpp"

#include <sstream>

#include "engine/data/text.hpp"
#include "host/graphics/typeface.hpp"

namespace host {
namespace {

// Texts and their styles may come from a server.
constexpr std::size_t max_text_bytes = 8192;
constexpr float max_font_size = 1024;
constexpr float max_bitmap_side = 4096;

/// The length of the longest start of a paragraph that fits: whole words if possible, and never nothing.
std::size_t fitting_length(const std::string& paragraph, float room, const Typeface& face) {
    const auto fits = [&](std::size_t length) { return face.width_of(paragraph.substr(0, length)) <= room; };

    std::size_t words = 0;
    while (words < paragraph.size()) {
        // Tries one word more each time: in "aa bb cc" with room for five letters, 2 and 5 fit, 8
        // does not, and the answer is 5.
        const std::size_t next = std::min(paragraph.find(' ', words + 1), paragraph.size());
        if (!fits(next)) break;
        words = next;
    }
    if (words > 0) return words;

    std::size_t letters = 0;
    for (std::size_t next = 1; next <= paragraph.size(); ++next) {
        if (engine::cut_to_bytes(paragraph, next).size() != next) continue;
        // The first letter is taken even if it is too wide; with a length of 0 `break_lines` would
        // never get to the end.
        if (letters > 0 && !fits(next)) break;
        letters = next;
    }
    return letters;
}

/// `room` is in ems; 0 breaks lines only where the text does.
std::vector<std::string> break_lines(std::string text, float room, const Typeface& face) {
    std::erase(text, '\r');
    std::ranges::replace(text, '\t', ' ');

    std::vector<std::string> lines;
    // The added newline makes getline yield a last empty paragraph: "a\n" gives two lines, and an
    // empty text gives one.
    std::istringstream paragraphs(text + '\n');
    for (std::string rest; std::getline(paragraphs, rest);) {
        do {
            const std::size_t length = room > 0 ? fitting_length(rest, room, face) : rest.size();
            lines.push_back(rest.substr(0, length));
            // Spaces at the break are dropped. If nothing else follows, the search gives npos,
            // which clears the rest and ends the loop.
            rest.erase(0, rest.find_first_not_of(' ', length));
        } while (!rest.empty());
    }
    return lines;
}

int whole(float pixels) { return static_cast<int>(std::lround(pixels)); }

int indent(int spare, engine::TextAlign align) {
    if (align == engine::TextAlign::left) return 0;
    return align == engine::TextAlign::centre ? spare / 2 : spare;
}

}  // namespace

std::shared_ptr<TextArtwork> TextArtwork::lay_out(std::string_view text, engine::TextStyle style,
                                                  Typeface& face) {
    // NaN fails the comparison and becomes 1, like any size below that, so the division by it
    // further down holds.
    style.size = style.size > 1 ? std::min(style.size, max_font_size) : 1;
    const float room = style.wrap_width > 0 ? std::min(style.wrap_width, max_bitmap_side) : 0;
    auto lines =
        break_lines(std::string(engine::cut_to_bytes(text, max_text_bytes)), room / style.size, face);

    // Starting from `room` keeps wrapped text at its full width for alignment; only a line that is
    // wider still, such as one oversized letter, widens it.
    engine::Size size{room, face.line_height() * style.size * static_cast<float>(lines.size())};
    for (const std::string& line : lines) size.width = std::max(size.width, face.width_of(line) * style.size);
    return std::make_shared<TextArtwork>(size, std::move(lines), std::move(style), face);
}

Bitmap TextArtwork::rasterise(float density) const {
    // Lowers the density until the longer side fits: 1000 units at 8 would take 8000 pixels, so
    // 4.096 is used.
    density = std::min(density, max_bitmap_side / std::max(size().width, size().height));
    const float pixel_size = style_.size * density;
    Bitmap page(whole(size().width * density), whole(size().height * density));

    // Added up unrounded and rounded per line, so errors do not pile up: steps of 10.4 land on 10,
    // 21 and 31.
    float baseline = face_.ascent() * pixel_size;
    for (const std::string& text : lines_) {
        if (auto [line, line_baseline] = face_.render(text, pixel_size); line) {
            // Rounding can make a line a pixel wider than it was measured.
            if (line.width() > page.width() + 1) line = line.resized(page.width(), line.height());
            SDL_Rect place{indent(std::max(page.width() - line.width(), 0), style_.align),
                           whole(baseline) - line_baseline};
            // Copies the pixels with their alpha instead of blending them onto the page.
            SDL_SetSurfaceBlendMode(line.surface(), SDL_BLENDMODE_NONE);
            SDL_BlitSurface(line.surface(), nullptr, page.surface(), &place);
        }
        baseline += face_.line_height() * pixel_size;
    }
    return page;
}

}  // namespace host
