/*
 * Builds a girl's face as a stack of pictures, placed by her entry in face_layouts. What is added
 * later lies on top, so the order in which the members are initialised is also the drawing order.
 * Eyes and head are placed from head_point, while eyeshadows, eyebrows and lids are placed from
 * the eyes. The functions at the end make the picture paths, which are also used when makeup is
 * changed.
 */
#include "scenes/game/makeup/face_pieces.hpp"

#include <fmt/core.h>

#include "engine/display/rectangle.hpp"
#include "scenes/game/colours.hpp"
#include "scenes/game/makeup/face_tables.hpp"

namespace scenes {
namespace {

using engine::Group;
using engine::Image;
using engine::Size;
using Pair = FaceLayout::Pair;

Image& add_piece(Group& face, const std::string& picture, Size size, engine::Point from_head) {
    return face.add_at<Image>(head_point + from_head, picture, size);
}

FacePair add_pair(Group& face, const std::string& picture, Size size, Pair from_head) {
    return {add_piece(face, picture, size, from_head.left), add_piece(face, picture, size, from_head.right)};
}

// Adds the two offsets: with the left eye at {-50, -100} and from_eyes.left at {0, -20}, the piece
// lies at {-50, -120} from head_point.
FacePair add_at_eyes(Group& face, Girl girl, const std::string& picture, Size size, Pair from_eyes) {
    const Pair eyes = face_layouts[girl].eyes;
    return add_pair(face, picture, size, {eyes.left + from_eyes.left, eyes.right + from_eyes.right});
}

// The pair holds references, so changing this copy changes the pictures themselves. One picture
// serves both sides, and the negative xScale flips the right one.
FacePair hidden_and_mirrored(FacePair pair) {
    pair.left.visible = pair.right.visible = false;
    pair.right.xScale = -1;
    return pair;
}

FacePair add_eyes(Group& face, const FaceLayout& layout) {
    // The white goes in before the eyes so that it lies behind them. It has no member of its own,
    // as nothing changes it later.
    face.add_at<engine::Rectangle>(head_point + layout.eye_white, eye_white_size);
    return add_pair(face, makeup_picture("eye_", layout.eye_number), eye_size, layout.eyes);
}

Image& add_head(Group& face, Girl girl) {
    Image& head = add_piece(face, head_picture(girl), face_layouts[girl].head_size, {});
    // The head stands on head_point and reaches up from it, so the features' offsets are measured
    // from its lower edge.
    head.anchor = engine::anchors::bottom;
    return head;
}

FacePair add_eyeshadows(Group& face, Girl girl) {
    const auto& [number, size, from_eyes] = face_layouts[girl].eyeshadow;
    return hidden_and_mirrored(
        add_at_eyes(face, girl, makeup_picture(girl, "eyeshadow", number), size, from_eyes));
}

FacePair add_eyebrows(Group& face, Girl girl) {
    const FaceLayout& layout = face_layouts[girl];
    const auto& [number, size, from_eyes] = layout.eyebrow;
    const FacePair eyebrows = add_at_eyes(face, girl, makeup_picture("eyebrow", number), size, from_eyes);
    for (Image* eyebrow : eyebrows.both()) {
        eyebrow->set_scale(layout.eyebrow_scale);
        eyebrow->fill = numbered(hair_colors, layout.eyebrow_colour);
    }
    // Flipped after set_scale, which would overwrite the sign. Multiplying keeps the size: 0.8
    // becomes -0.8.
    eyebrows.right.xScale *= -1;
    return eyebrows;
}

FacePair add_lids(Group& face, Girl girl) {
    const FaceLayout& layout = face_layouts[girl];
    const FacePair lids =
        add_at_eyes(face, girl, lid_picture(girl, "B"), layout.lid_size, layout.lids_from_eyes);
    for (Image* lid : lids.both()) {
        // With its top edge fixed, a lid comes down over the eye as yScale goes from lid_open to
        // 1.
        lid->anchor = engine::anchors::top;
        lid->yScale = FacePieces::lid_open;
    }
    // Here the left one is flipped, unlike the other pairs. Blinking changes only yScale, so the
    // flip lasts.
    lids.left.xScale = -1;
    return lids;
}

}  // namespace

// Members are initialised in the order of the class, whatever the order here, so moving a
// declaration there changes what covers what. The base comes first, which lets the helpers add to
// this group already.
FacePieces::FacePieces(Group& parent, Girl girl)
    : Group(parent),
      eyes(add_eyes(*this, face_layouts[girl])),
      head(add_head(*this, girl)),
      eyeshadows(add_eyeshadows(*this, girl)),
      eyelash(add_piece(*this, makeup_picture(girl, "eyelashes", 1), face_layouts[girl].eyelash_size,
                        face_layouts[girl].eyelash)),
      eyebrows(add_eyebrows(*this, girl)),
      lips(add_piece(*this, makeup_picture(girl, "lips", 1), face_layouts[girl].lips_size,
                     face_layouts[girl].lips)),
      blush(hidden_and_mirrored(
          add_pair(*this, makeup_picture("blush", first_blush), blush_size, face_layouts[girl].blush))),
      lids(add_lids(*this, girl)) {}

std::string head_picture(Girl girl) { return fmt::format("images/head&body/head_{}.png", girl_number(girl)); }

// The kind brings its own separator, if it has one: "eye_" and 4 give "images/makeup/eye_4.png",
// "blush" and 5 give "images/makeup/blush5.png".
std::string makeup_picture(std::string_view kind, int number) {
    return fmt::format("images/makeup/{}{}.png", kind, number);
}

// For girl number 2, "lips" and 3 give "images/makeup/h2-lips3.png".
std::string makeup_picture(Girl girl, std::string_view kind, int number) {
    return fmt::format("images/makeup/h{}-{}{}.png", girl_number(girl), kind, number);
}

std::string lid_picture(Girl girl, std::string_view shade) {
    return fmt::format("images/blink/h{}-blink_{}.png", girl_number(girl), shade);
}

}  // namespace scenes
