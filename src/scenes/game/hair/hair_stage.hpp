#pragma once

#include <string_view>

#include "scenes/game/hair/tools/comb.hpp"
#include "scenes/game/hair/tools/dryer.hpp"
#include "scenes/game/hair/tools/growth.hpp"
#include "scenes/game/hair/tools/iron.hpp"
#include "scenes/game/hair/tools/scissors.hpp"
#include "scenes/game/hair/tools/shower.hpp"
#include "scenes/game/hair/tools/soap.hpp"
#include "scenes/game/hair/tools/spray.hpp"
#include "scenes/game/hair/tools/trimmer.hpp"

namespace scenes {

class Bars;
struct NavigatorEntry;

/// The hair stage: the tools of its bar, and the one in hand.
class HairStage {
public:
    HairStage(shell::Context context, const GameLayout& layout, shell::SoundRegistry& sounds,
              const Groups& groups, Bars& bars, Effects& effects, ToolLoop& loop, Hair& hair);

    void on_hair_tool_pick(const NavigatorEntry& entry);

    /// The stage is over: the foam fades, and the hair stays as it is.
    void stop_hair_tools();

    /// The girl is leaving: the foam goes at once. Comes before her hair is removed.
    void clear();

private:
    void on_hair_color_pick(int colour_number);
    void put_tool_down();
    HairTool* tool_named(std::string_view name);

    Bars& bars_;
    Bubbles bubbles_;
    const Salon salon_;

    Soap soap_{salon_};
    Shower shower_{salon_};
    Dryer dryer_{salon_};
    Comb comb_{salon_};
    Scissors scissors_{salon_};
    Trimmer trimmer_{salon_};
    Growth growth_{salon_};
    Iron iron_{salon_};
    Spray spray_{salon_};

    HairTool* tool_ = nullptr;
    engine::Subscription touch_lost_;
};

}  // namespace scenes
