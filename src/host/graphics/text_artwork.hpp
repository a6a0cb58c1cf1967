#pragma once

#include <string>
#include <vector>

#include "host/graphics/artwork.hpp"

namespace host {

class Typeface;

/// A text, laid out once in content units and rasterised for whatever screen it is drawn on.
class TextArtwork final : public Artwork {
public:
    static std::shared_ptr<TextArtwork> lay_out(std::string_view text, engine::TextStyle style,
                                                Typeface& face);

    TextArtwork(engine::Size size, std::vector<std::string> lines, engine::TextStyle style, Typeface& face)
        : Artwork(size), lines_(std::move(lines)), style_(std::move(style)), face_(face) {}

    bool is_scalable() const override { return true; }
    Bitmap rasterise(float density) const override;

private:
    std::vector<std::string> lines_;
    engine::TextStyle style_;
    Typeface& face_;
};

}  // namespace host
