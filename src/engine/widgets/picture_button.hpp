/*
 * Declares a button drawn with one picture, or two to tell pressed from released.
 */
#pragma once

#include <optional>

#include "engine/display/image.hpp"
#include "engine/widgets/button.hpp"

namespace engine {

struct ButtonPictures {
    File normal;
    std::optional<File> pressed;
    Size size;
};

class PictureButton final : public Button {
public:
    PictureButton(Group& parent, const ButtonPictures& pictures, Action action);

private:
    void show_pressed(bool pressed) override;

    Image& normal_;
    // Null when no pressed picture was given; the look then never changes.
    Image* pressed_ = nullptr;
};

}  // namespace engine
