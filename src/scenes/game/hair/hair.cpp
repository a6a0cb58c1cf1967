/*
 * Builds the hair from a layout and a preset list, then keeps it in depth order. The layers own
 * the locks while `strands_` holds plain pointers to them, so both must be emptied together. A
 * lock's `constIndex` records the order of making and ties it to its preset; `index` is renewed by
 * each depth sort.
 */
#include "scenes/game/hair/hair.hpp"

#include <algorithm>

#include "engine/display/display.hpp"
#include "scenes/game/hair/hair_tables.hpp"

namespace scenes {
namespace {

using engine::Point;

bool lies_below(const engine::Node& a, const engine::Node& b) {
    return static_cast<const Strand&>(a).index > static_cast<const Strand&>(b).index;
}

}  // namespace

void Hair::build(Girl girl) {
    const Hairstyle& style = hairstyles[girl];
    remove();
    back_layer_ = own(groups_.hair_back_group.add<engine::Group>());
    front_layer_ = own(groups_.hair_group.add<engine::Group>());
    girl_ = girl;
    face_rect_ = engine::Rect::at(head_point + Point{style.face.left, style.face.top}, style.face.size());

    strand_presets_ = read_strand_presets(display().files(), girl);
    for (const Root& root : lay_out_hair(style.type)) add_strand(style.type, root);
    sort_strands_by_distance(display().screen().centre() + style.parting);
}

void Hair::remove() {
    strands_.clear();
    strand_presets_.clear();
    face_rect_ = {};
    back_layer_.reset();
    front_layer_.reset();
}

// The n-th lock made takes preset n, and locks added after `build` go on using entries while there
// are some. The new lock is not sorted yet: it stands last in `strands_` until the next depth
// sort.
Strand& Hair::add_strand(HairType type, const Root& root) {
    const std::size_t made = strands_.size();
    const StrandPreset preset = made < strand_presets_.size() ? strand_presets_[made] : StrandPreset{};

    auto& strand = (root.behind ? back_layer_ : front_layer_)->add<Strand>(type, root, made + 1);
    strand.rotation = preset.rotation;
    strand.yScale = preset.yScale;
    strands_.push_back(&strand);
    return strand;
}

void Hair::sort_strands_by_distance(Point point) {
    for (Strand* strand : strands_) strand->distance = distance(point, strand->position());

    // Ties are broken, so that the same touches give the same hair with every standard library.
    std::ranges::sort(strands_, [](const Strand* a, const Strand* b) {
        return a->distance != b->distance ? a->distance < b->distance : a->constIndex < b->constIndex;
    });
    for (std::size_t place = 0; Strand * strand : strands_) strand->index = ++place;

    // Children are ordered by falling `index`: 1, 2, 3 become 3, 2, 1, so the nearest lock comes
    // last and lies on top.
    back_layer_->sort_children(lies_below);
    front_layer_->sort_children(lies_below);
}

bool Hair::shielded_by_face(const Strand& strand, Point touch) const {
    return strand.behind && touch.x > face_rect_.left && touch.x < face_rect_.right &&
           touch.y > face_rect_.top && touch.y < face_rect_.bottom;
}

void Hair::save_strand_presets(const engine::Touch& touch) const {
    if (!touch.began() || strands_.empty()) return;

    std::vector<StrandPreset> presets(strands_.size());
    // `strands_` is in depth order, so each lock finds its slot by `constIndex`: the seventh made
    // goes to slot 6, wherever it lies now.
    for (const Strand* strand : strands_)
        presets[strand->constIndex - 1] = {strand->rotation, strand->yScale};
    write_strand_presets(display().files(), girl_, presets);
}

}  // namespace scenes
