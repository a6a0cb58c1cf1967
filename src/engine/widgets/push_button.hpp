#pragma once

#include <string>

#include "engine/display/rectangle.hpp"
#include "engine/display/text.hpp"
#include "engine/widgets/button.hpp"

namespace engine {

struct PushButtonStyle {
    Size size{150, 30};
    float text_size = 12;
    Colour face = rgb(232, 232, 236);
    Colour pressed_face = rgb(150, 205, 235);
    Colour text = rgb(34, 34, 40);
};

/// A plain button with a label.
class PushButton final : public Button {
public:
    PushButton(Group& parent, std::string label, Action action, const PushButtonStyle& style = {});

    const std::string& label() const { return label_.text(); }

    /// A label too long for the button is made smaller.
    void set_label(std::string label);

private:
    void show_pressed(bool pressed) override;

    PushButtonStyle style_;
    Rectangle& face_;
    Text& label_;
};

}  // namespace engine
