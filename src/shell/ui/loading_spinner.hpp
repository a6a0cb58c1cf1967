#pragma once

#include "shell/ui/managed_object.hpp"

namespace shell::lib_loading {

/// A spinner that turns until its owner destroys it.
ManagedObject& new_loading_dots(engine::Group& parent, Context context);

}  // namespace shell::lib_loading
