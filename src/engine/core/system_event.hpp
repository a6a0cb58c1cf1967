/*
 * Names the steps in the life of the app and gives each its text, in a form that can be worked out
 * at compile time.
 */
#pragma once

#include <string_view>

namespace engine {

/// A step in the life of the app.
struct SystemEvent {
    enum class Type { applicationStart, applicationExit, applicationSuspend, applicationResume };
    Type type;
};

constexpr std::string_view to_text(SystemEvent::Type type) {
    switch (type) {
        case SystemEvent::Type::applicationStart: return "applicationStart";
        case SystemEvent::Type::applicationExit: return "applicationExit";
        case SystemEvent::Type::applicationSuspend: return "applicationSuspend";
        case SystemEvent::Type::applicationResume: return "applicationResume";
    }
    // Reached only by a value cast from outside the enumerators.
    return {};
}

}  // namespace engine
