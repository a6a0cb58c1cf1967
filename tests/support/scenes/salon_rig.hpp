#pragma once

#include <algorithm>
#include <string>

#include "scenes/game/bars/bars.hpp"
#include "scenes/game/hair/hair_stage.hpp"
#include "support/shell/shell_rig.hpp"

namespace support {

/// The hair stage at its zoom, with the first girl's hair hanging straight down at full length.
class SalonRig : public ShellRig {
public:
    /// On screen: the root of `lock`, which hangs well clear of the rest of the hair, down to y 390.
    static constexpr engine::Point root{62, 240};

    explicit SalonRig(const Launch& launch = {}) : ShellRig(launch) {
        groups.back_group.add_at<engine::Rectangle>({160, 240}, engine::Size{360, 704});
        groups.scale_group.set_scale(0.7F);
        bars.build_navigator(catalogue.entries(scenes::Step::hair),
                             [this](const scenes::NavigatorEntry& entry) { stage.on_hair_tool_pick(entry); });
        wait(2s);
    }

    scenes::Groups groups{engine.stage()};
    scenes::Catalogue catalogue{files};
    scenes::GameLayout layout{context};
    scenes::Bars bars{context, layout, groups};
    scenes::Effects effects{context, sounds, groups.effect_group};
    scenes::ToolLoop loop{sounds};
    scenes::Hair hair{groups};
    scenes::HairStage stage{context, layout, sounds, groups, bars, effects, loop, hair};
    scenes::Strand& lock = grow_hair();

    /// Scrolls the bar to the tool, and taps it.
    void pick(std::string_view tool) {
        const auto& entries = catalogue.entries(scenes::Step::hair);
        const auto entry = std::ranges::find(entries, tool, &scenes::NavigatorEntry::name);
        const float from = entry->index > 5 ? 315 : 5;
        if (!shows(entry->image_file_name) || find(entry->image_file_name).uncovered.width() < 20) {
            drag({from, bar_y}, {320 - from, bar_y}, 100ms);
            wait(2s);
        }
        tap(entry->image_file_name);
    }

    void pick_colour(int number) { tap({static_cast<float>(50 * number - 15), bar_y + 55}); }

    void lather(std::initializer_list<engine::Point> points) {
        pick("soap");
        for (const engine::Point point : points) {
            tap(point);
            wait(150ms);
        }
    }

    /// Where the bubble groups of the front locks are.
    std::vector<engine::Point> foam() const {
        std::vector<engine::Point> points;
        for (const auto& node : groups.effect_group.children()) {
            if (dynamic_cast<engine::Group*>(node.get()) != nullptr) points.push_back(node->position());
        }
        return points;
    }

    /// How often a sound whose file name holds this text was started.
    long plays(const std::string& name) const {
        return std::ranges::count_if(speaker.played, [&](const auto& file) { return holds(file, name); });
    }

    bool sounding(const std::string& name) const {
        return std::ranges::any_of(speaker.voices,
                                   [&](const auto& voice) { return holds(voice.second.file, name); });
    }

    bool emits(scenes::Effect effect) const {
        return effects.emitter(effect) != nullptr && effects.emitter(effect)->is_active();
    }

    static constexpr float bar_y = -46;

private:
    static bool holds(const std::string& file, const std::string& name) {
        return file.find(name) != std::string::npos;
    }

    scenes::Strand& grow_hair() {
        files.resources["hair_def_1.json"] = "[]";
        hair.build(scenes::Girl::lumetta1);
        return hair.add_strand(scenes::HairType::loose_curly, {.position = {20, 240}, .back = true});
    }
};

inline bool is_on_top(const engine::Node& node) { return node.parent()->children().back().get() == &node; }

}  // namespace support
