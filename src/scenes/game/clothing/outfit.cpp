/*
 * Keeps one owned image per slot, together with the order in which slots were filled, so that undo
 * can go backwards. Putting a piece on clears its slot, stores the new image, adjusts its scale
 * and position and then plays the shine. The starting shirt sits in the dress slot but not in that
 * order, so a dress displaces it and undo cannot take it off.
 */
#include "scenes/game/clothing/outfit.hpp"

#include "engine/display/display.hpp"
#include "scenes/game/clothing/slot_tables.hpp"

namespace scenes {
namespace {

using engine::Image;
using engine::Point;
using engine::Size;

bool is_right_of_pair(Slot slot) { return slot == Slot::wings_right || slot == Slot::earring_right; }

engine::Owned<Image> hang(engine::Group& group, const engine::File& picture, Size size, Point top) {
    auto& image = group.add_at<Image>(top, picture, size);
    image.anchor = engine::anchors::top;
    return engine::own(image);
}

}  // namespace

Outfit::Outfit(const Groups& groups, Effects& effects, const Zoom& zoom, Girl girl)
    : groups_(groups), effects_(effects), zoom_(zoom), girl_(girl) {
    add_base_skirt();
    add_base_shirt();
}

void Outfit::expect(const Piece& piece) const { groups_.body_group.display().load_picture(piece.out_image); }

void Outfit::put_on_item(Slot slot, const Piece& piece, Shine shine) {
    auto& image =
        groups_.named(piece.group)
            .add_at<Image>(base_position(slot, girl_) + piece.offset, piece.out_image, piece.image_size);
    // Must come before the fit, since clearing the headwear slot also drops the feather that the
    // fit may add. It removes the slot from the worn list too, so a slot is listed once, at its
    // latest use.
    take_off(slot);
    slots_[slot] = engine::own(image);
    worn_slots_.push_back(slot);

    fit(image, slot, piece);
    // Comes after the fit, so the burst uses the image's final place and size.
    effects_.shine_burst(image.on_screen(), shine);
}

bool Outfit::undo_last_piece() {
    if (worn_slots_.empty()) return false;

    const Slot slot = worn_slots_.back();
    take_off(slot);
    // With dress, left wing and right wing worn, the right wing goes first, which leaves the left
    // one newest; it goes next, and the dress stays.
    if (is_right_of_pair(slot) && !worn_slots_.empty()) take_off(worn_slots_.back());
    if (slot == Slot::dress) add_base_shirt();
    return true;
}

void Outfit::add_base_skirt() {
    skirt_ = hang(groups_.body_group, base_skirt, base_skirt_size, body_point + base_skirt_from_body);
}

void Outfit::add_base_shirt() {
    slots_[Slot::dress] =
        hang(groups_.body_group, base_shirt, base_shirt_size, base_position(Slot::dress, girl_));
}

void Outfit::fit(Image& image, Slot slot, const Piece& piece) {
    image.set_scale(fitting_scale(slot, piece.index, girl_));
    // Mirrors the picture. It has to follow set_scale, which would overwrite the sign, and it
    // loses no size because the scale of these slots is 1.
    if (is_right_of_pair(slot)) image.xScale = -1;
    // The offset was already added once, so taking it away twice mirrors it: an offset of 5 ends
    // as -5.
    if (slot == Slot::earring_right) image.x -= 2 * piece.offset.x;
    if (slot == Slot::dress) image.to_back();
    if (slot != Slot::headwear) return;

    image.y += zoom_.dress_shift();  // Headwear lies outside the zoom.
    if (piece.index == feathered_headwear) {
        // Placed from the headwear's shifted position, but in another group, so it needs its own
        // handle to be removed.
        feather_ = engine::own(groups_.back_group.add_at<Image>(
            image.position() + feather_from_headwear, "images/dress/headwear_12b.png", feather_size));
    }
}

void Outfit::take_off(Slot slot) {
    slots_.erase(slot);
    std::erase(worn_slots_, slot);
    if (slot == Slot::headwear) feather_.reset();
}

}  // namespace scenes
