#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/image.hpp"
#include "engine/time/clock.hpp"

namespace engine {

/// A run of a sheet's frames, counted from 0.
struct Sequence {
    std::string name;
    std::size_t first = 0;
    std::size_t count = 1;
    Milliseconds time{0};    ///< Of one cycle.
    std::size_t cycles = 0;  ///< After this many it stays on its last frame; 0 loops without end.
};

/// Plays the sequences of a sheet. It starts paused at the beginning of the first.
class Sprite final : public Image {
public:
    Sprite(Group& parent, const Sheet& sheet, std::vector<Sequence> sequences);

    /// Rewinds to the sequence of that name, if there is one, and pauses.
    void set_sequence(std::string_view name);
    void play();
    void pause();

    bool is_playing() const { return resumed_at_.has_value(); }
    std::size_t frame() const;

private:
    void paint(Painter& painter, const Transform& transform, float opacity) const override;
    Milliseconds played() const;

    std::vector<Rect> frames_;
    std::vector<Sequence> sequences_;
    Sequence sequence_;
    Milliseconds played_before_{0};
    std::optional<Milliseconds> resumed_at_;
};

}  // namespace engine
