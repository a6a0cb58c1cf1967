/*
 * Puts makeup on by changing the pictures of pieces that already exist, then sets off a burst of
 * shine where they are. Pieces numbered by picture keep their size, while lashes and eyebrows take
 * theirs from the catalogue item. A new eyeshadow also changes the lids, which means restarting
 * the blinking.
 */
#include "scenes/game/makeup/face.hpp"

#include "scenes/game/makeup/face_tables.hpp"

namespace scenes {
namespace {

using engine::Image;

/// The eyes must stay under the head, and the eyeshadow under the lashes.
enum class Layer { same, on_top };

constexpr engine::Point eyelash_to_eye{55, 0};

void swap_face_piece(Image& piece, const engine::File& picture, Layer layer) {
    piece.set_picture(picture);
    // Eyeshadow and blush start out hidden, so their first picture has to show them.
    piece.visible = true;
    if (layer == Layer::on_top) piece.to_front();
}

void swap_face_piece(const FacePair& pair, const engine::File& picture, Layer layer) {
    for (Image* piece : pair.both()) swap_face_piece(*piece, picture, layer);
}

// Visibility is left alone here: lashes picked in the middle of a blink stay hidden until the lids
// reopen.
void swap_face_piece_from_item(Image& piece, const Piece& item) {
    piece.set_picture(item.out_image);
    piece.size = item.image_size;
    piece.to_front();
}

}  // namespace

// The blinking refers to the pieces, so face_ must be declared before blinking_, as members are
// built in the order of their declaration.
Face::Face(engine::Engine& engine, engine::Group& head_group, Effects& effects, Girl girl)
    : girl_(girl), effects_(effects), face_(head_group.add<FacePieces>(girl)), blinking_(engine, *face_) {}

void Face::set_eyes(int number) {
    swap_face_piece(face_->eyes, makeup_picture("eye_", number), Layer::same);
    shine_on(face_->eyes.left, face_->eyes.right);
}

void Face::set_eyeshadow(int number) {
    swap_face_piece(face_->eyeshadows, makeup_picture(girl_, "eyeshadow", number), Layer::same);
    shine_on(face_->eyeshadows.right, face_->eyeshadows.left);
    // The lids have a picture for each eyeshadow, so a blink shows the same shade as the open eye.
    set_eyelids(number);
}

void Face::set_blush(int number) {
    swap_face_piece(face_->blush, makeup_picture("blush", number), Layer::on_top);
    shine_on(face_->blush.left, face_->blush.right);
}

void Face::set_lips(int number) {
    swap_face_piece(face_->lips, makeup_picture(girl_, "lips", number), Layer::on_top);
    effects_.shine_burst(face_->lips.on_screen());
}

void Face::set_eyelash(const Piece& piece) {
    Image& eyelash = face_->eyelash;
    swap_face_piece_from_item(eyelash, piece);
    // Worked out from the layout and not from the present y, so that repeated picks do not add up.
    // An offsetY of 10 puts the lashes 10 units above the layout's place.
    eyelash.y = head_point.y + face_layouts[girl_].eyelash.y - piece.offsetY;
    // One picture holds the lashes of both eyes, so the bursts go 55 units to either side of its
    // middle.
    effects_.shine_burst(eyelash.on_screen(eyelash_to_eye), Shine::first);
    effects_.shine_burst(eyelash.on_screen(eyelash_to_eye * -1), Shine::second);
}

void Face::set_eyebrows(const Piece& piece) {
    for (Image* eyebrow : face_->eyebrows.both()) swap_face_piece_from_item(*eyebrow, piece);
    shine_on(face_->eyebrows.right, face_->eyebrows.left);
}

void Face::set_eyebrow_colour(engine::Colour colour) {
    for (Image* eyebrow : face_->eyebrows.both()) eyebrow->fill = colour;
    shine_on(face_->eyebrows.right, face_->eyebrows.left);
}

void Face::set_eyelids(int eyeshadow_number) {
    // Stopping first opens the lids and ends any blink under way, so the scheduling below starts a
    // single fresh chain.
    blinking_.stop_blinking();
    // The shade is passed as text because the bare lid is named by a letter.
    swap_face_piece(face_->lids, lid_picture(girl_, std::to_string(eyeshadow_number)), Layer::on_top);
    blinking_.schedule_blink();
}

void Face::shine_on(const Image& first, const Image& second) {
    effects_.shine_burst(first.on_screen(), Shine::first);
    effects_.shine_burst(second.on_screen(), Shine::second);
}

}  // namespace scenes
