#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/display/group.hpp"
#include "engine/display/shape.hpp"
#include "engine/ports/graphics.hpp"

namespace shell {

class Toggle;

struct ToggleOptions {
    bool state = true;

    // A face is its picture at the given size, else its text, else its picture as large as it is.
    engine::File on;
    engine::File off;
    std::optional<engine::Size> onSize;
    std::optional<engine::Size> offSize;
    std::optional<std::string> onText;
    std::optional<std::string> offText;

    std::string font = engine::system_font;
    float textSize = 16;
    engine::Colour textColorOn = engine::white;
    std::optional<engine::Colour> textColorOff;  ///< By default as `textColorOn`.
    engine::Point referencePoint = engine::anchors::centre;

    std::function<void(Toggle&)> callback;
};

/// A two-state switch. It flips when a touch begins on it, and lets the touch pass on.
class Toggle final : public engine::Group {
public:
    Toggle(engine::Group& parent, ToggleOptions options);

    bool state() const { return on_.visible; }
    void setState(bool state, bool run_callback = false);

private:
    bool touch(const engine::Touch& touch);
    engine::Group& add_hit_group();

    engine::Shape& on_;
    engine::Shape& off_;
    std::function<void(Toggle&)> callback_;
};

}  // namespace shell
