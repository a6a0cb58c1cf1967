#pragma once

#include <string>

#include "engine/display/survey.hpp"

namespace support {

/// Types the sum that the open gate asks for and confirms it. The gate lets go a second later.
template <class Rig>
void solve_gate(Rig& rig) {
    for (const engine::Sighting& seen : survey(rig.engine.display)) {
        const std::size_t plus = seen.name.find(" + ");
        if (plus == std::string::npos) continue;
        const int sum = std::stoi(seen.name) + std::stoi(seen.name.substr(plus + 3));
        for (const char digit : std::to_string(sum)) rig.tap(std::string("parental_gate/") + digit + ".png");
    }
    rig.tap("parental_gate/continue.png");
}

}  // namespace support
