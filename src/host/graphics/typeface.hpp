#pragma once

#include <SDL_ttf.h>

#include <map>
#include <string>

#include "host/files/disk.hpp"
#include "host/graphics/bitmap.hpp"

namespace host {

/// An outline font. Its measures are those of a font of size 1, so a text takes the same room on every
/// screen.
class Typeface {
public:
    /// Null when the file is no font.
    static std::unique_ptr<Typeface> open(Path file);

    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;
    ~Typeface();

    float line_height() const;
    float ascent() const;
    float width_of(const std::string& line) const;

    struct Line {
        Bitmap bitmap;  ///< White. Empty for a line with nothing to see.
        int baseline;
    };
    Line render(const std::string& line, float pixel_size);

private:
    using Font = Unique<TTF_Font, TTF_CloseFont>;

    explicit Typeface(Path file);
    Font open_at(int eighths_of_a_pixel) const;

    Path file_;
    Font ruler_;
    std::map<int, Font> sizes_;
};

}  // namespace host
