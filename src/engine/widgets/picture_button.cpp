/*
 * Shows the normal picture, and swaps it for the pressed one, if given, while the finger is
 * inside.
 */
#include "engine/widgets/picture_button.hpp"

namespace engine {

PictureButton::PictureButton(Group& parent, const ButtonPictures& pictures, Action action)
    : Button(parent, std::move(action)), normal_(add<Image>(pictures.normal, pictures.size)) {
    if (pictures.pressed) pressed_ = &add<Image>(*pictures.pressed, pictures.size);
    show_pressed(false);
}

void PictureButton::show_pressed(bool pressed) {
    // Without a second picture the normal one must stay visible.
    if (pressed_ == nullptr) return;
    normal_.visible = !pressed;
    pressed_->visible = pressed;
}

}  // namespace engine
