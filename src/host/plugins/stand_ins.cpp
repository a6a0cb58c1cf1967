#include "host/plugins/stand_ins.hpp"

#include "engine/engine.hpp"

namespace host {

bool StandIns::is_available(std::string_view name) const {
    return !engine_.system.is_simulator() && !withheld_.contains(name);
}

}  // namespace host
