#pragma once

#include "scenes/game/catalogue.hpp"
#include "scenes/game/effects.hpp"
#include "scenes/game/makeup/blinking.hpp"

namespace scenes {

/// A girl's face, and the makeup that is put on it. Whatever changes sparkles.
class Face {
public:
    Face(engine::Engine& engine, engine::Group& head_group, Effects& effects, Girl girl);

    Girl girl() const { return girl_; }
    Blinking& blinking() { return blinking_; }

    // By the number of the picture.
    void set_eyes(int number);
    void set_eyeshadow(int number);
    void set_blush(int number);
    void set_lips(int number);

    void set_eyelash(const Piece& piece);
    void set_eyebrows(const Piece& piece);
    void set_eyebrow_colour(engine::Colour colour);

private:
    void set_eyelids(int eyeshadow_number);
    void shine_on(const engine::Image& first, const engine::Image& second);

    Girl girl_;
    Effects& effects_;
    engine::Owned<FacePieces> face_;
    Blinking blinking_;
};

}  // namespace scenes
