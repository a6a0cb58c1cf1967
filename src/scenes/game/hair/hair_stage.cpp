/*
 * Turns picks in the tool bar into a tool in hand, one at a time. Each pick first puts the old
 * tool down, then asks the bar, and only then looks up and starts the new one. The tools share one
 * `Salon` of references, so it and the foam are built before them.
 */
#include "scenes/game/hair/hair_stage.hpp"

#include <utility>

#include "scenes/game/bars/bars.hpp"
#include "scenes/game/colours.hpp"

namespace scenes {
namespace {

constexpr std::string_view spray_name = "spray";
constexpr auto tool_change_fade = 200ms;

}  // namespace

HairStage::HairStage(shell::Context context, const GameLayout& layout, shell::SoundRegistry& sounds,
                     const Groups& groups, Bars& bars, Effects& effects, ToolLoop& loop, Hair& hair)
    : bars_(bars),
      bubbles_(context.engine, groups),
      salon_{context, layout, sounds, groups, effects, loop, hair, bubbles_},
      touch_lost_(context.engine.events.listen<engine::TouchLost>([this](const engine::TouchLost&) {
          if (tool_ != nullptr) tool_->end_stroke();
      })) {}

void HairStage::on_hair_tool_pick(const NavigatorEntry& entry) {
    salon_.sounds.playSound(shell::Sound::button);
    put_tool_down();
    // The old tool is already down here, so a refused pick leaves no tool in hand.
    if (!bars_.select(entry, spray_name)) return;

    if (entry.name == spray_name) {
        bars_.build_side_menu(swatches(hair_colors), [this](int number) { on_hair_color_pick(number); });
    }
    tool_ = tool_named(entry.name);
    if (tool_ != nullptr) tool_->pick();
}

void HairStage::on_hair_color_pick(int colour_number) {
    spray_.fill(colour_number);
    bars_.highlight_side_item(colour_number);
}

void HairStage::stop_hair_tools() {
    put_tool_down();
    // The groups are about to go, so the locks forget their numbers.
    for (Strand* strand : salon_.hair.strands()) strand->bubbleTable.clear();
    bubbles_.fade_all();
}

void HairStage::clear() {
    put_tool_down();
    bubbles_.remove_all();
}

void HairStage::put_tool_down() {
    // The stroke is ended before the particles are reset, since the dryer still stops its air at
    // that point. The reset and the fade run even with no tool in hand.
    if (HairTool* const tool = std::exchange(tool_, nullptr)) tool->put_down();
    salon_.effects.reset_particles();
    salon_.loop.fade_out(tool_change_fade);
}

HairTool* HairStage::tool_named(std::string_view name) {
    if (name == "soap") return &soap_;
    if (name == "shower") return &shower_;
    if (name == "hair-dry") return &dryer_;
    if (name == "comb") return &comb_;
    if (name == "hair-cut") return &scissors_;
    if (name == "trimmer") return &trimmer_;
    if (name == "hair-grow") return &growth_;
    // Three names share one iron, which is given its hair type before it is picked.
    if (name == "curly") return &iron_.set_to(HairType::curly);
    if (name == "loose_curly") return &iron_.set_to(HairType::loose_curly);
    if (name == "straight") return &iron_.set_to(HairType::straight);
    if (name == spray_name) return &spray_;
    return nullptr;
}

}  // namespace scenes
