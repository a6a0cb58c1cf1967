/*
 * Connects a tool's handlers to the locks and the background, and keeps track of whether a stroke
 * is under way. A touch that is not over marks the stroke as begun; `end_stroke` closes it.
 * Putting a tool down empties the handlers of the whole hair, so it must come before the next tool
 * is picked.
 */
#include "scenes/game/hair/hair_tool.hpp"

#include <utility>

#include "shell/ui/layout.hpp"

namespace scenes {
namespace {

constexpr float band_top = 78;
constexpr float band_bottom = 415;

}  // namespace

void HairTool::put_down() {
    end_stroke();
    salon_.groups.back_group.on_touch({});
    for (Strand* strand : salon_.hair.strands()) {
        strand->on_touch({});
        strand->transition.cancel();
    }
}

void HairTool::end_stroke() {
    // The flag is cleared before the hook runs, so the hook runs once per stroke, and not at all
    // when nothing was touched.
    if (std::exchange(in_stroke_, false)) on_stroke_end();
}

template <class Handler>
void HairTool::listen_to(engine::Node& node, Handler handler) {
    node.on_touch([this, handler = std::move(handler)](const engine::Touch& touch) {
        if (!touch.is_over()) {
            in_stroke_ = true;
            handler(touch);
        }
        return false;
    });
}

// Covers the locks that exist now; one added later is not listened to by this call. Each lock gets
// its own copy of the handler.
void HairTool::listen_to_strands(const std::function<void(Strand&, const engine::Touch&)>& handler) {
    for (Strand* strand : salon_.hair.strands()) {
        listen_to(*strand, [handler, strand](const engine::Touch& touch) { handler(*strand, touch); });
    }
}

void HairTool::listen_to_background(std::function<void(const engine::Touch&)> handler) {
    listen_to(salon_.groups.back_group, std::move(handler));
}

SoundGate HairTool::gate(std::vector<shell::Sound> sounds, SoundGate::Pause pause) const {
    return {engine(), salon_.sounds, std::move(sounds), pause};
}

bool HairTool::in_band(engine::Point point) const {
    const shell::Layout layout(salon_.context);
    return point.y >= layout.calcY(band_top) + salon_.layout.top_adjust &&
           point.y <= layout.calcYBottom(band_bottom);
}

void HairTool::scatter_snippets(const Strand& strand, engine::Point point) const {
    if (engine::Emitter* const snippets = salon_.effects.emitter(Effect::cut)) {
        snippets->source = point;
        snippets->set_tint(strand.fill);
        snippets->start();
    }
}

}  // namespace scenes
