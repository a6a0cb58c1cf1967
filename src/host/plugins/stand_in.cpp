/*
 * Writes a plugin's calls to the journal under its name, as in "notifications:cancelNotification".
 */
#include "host/plugins/stand_in.hpp"

#include "engine/data/json.hpp"
#include "host/journal/journal.hpp"

namespace host {

// An empty array stands for no arguments; a null would count as one.
void StandIn::record(std::string_view call) const { record(call, engine::Json::array()); }

void StandIn::record(std::string_view call, const engine::Json& args) const {
    context_.journal.record(Journal::Kind::plugin, context_.name + ':' + std::string(call), args);
}

std::string StandIn::secret(std::string_view text) const { return context_.journal.secret(text); }

}  // namespace host
