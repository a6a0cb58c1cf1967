#pragma once

namespace plugins {

/// Where the app gets its native plugins: one accessor for each.
///
/// A plugin is loaded by the first call of its accessor and lives longer than the app. An accessor answers
/// null where the plugin is not to be had, and by default none is.
class Plugins {
public:
    virtual ~Plugins() = default;
};

}  // namespace plugins
