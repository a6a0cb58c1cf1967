#pragma once

#include <string>
#include <vector>

#include "scenes/game/bars/bars.hpp"
#include "scenes/game/makeup/face.hpp"
#include "scenes/game/makeup/perfume.hpp"

namespace scenes {

/// Offers the choices of each makeup category, and puts on the one that is picked.
class MakeupStage {
public:
    MakeupStage(shell::SoundRegistry& sounds, const Catalogue& items, Bars& bars, Effects& effects,
                Perfume perfume)
        : sounds_(sounds), items_(items), bars_(bars), effects_(effects), perfume_(std::move(perfume)) {}

    /// The face must outlive the side bar that this opens.
    void on_makeup_category_pick(const NavigatorEntry& entry, Face& face);
    void stop_makeup_tools() { perfume_.put_away(); }

private:
    void open_category(std::string_view name, Face& face);

    /// Opens a side bar whose picks are rewarded with a jingle.
    void offer(const std::vector<SideItem>& choices, SideBar::Pick put_on);
    void offer_perfumes();

    shell::SoundRegistry& sounds_;
    const Catalogue& items_;
    Bars& bars_;
    Effects& effects_;
    Perfume perfume_;
    std::string last_makeup_category_;
};

}  // namespace scenes
