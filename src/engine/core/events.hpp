#pragma once

#include <exception>
#include <functional>
#include <map>
#include <source_location>
#include <string>
#include <type_traits>

#include "engine/core/task_list.hpp"

namespace engine {

class Log;

/// Where a callback was handed to the engine: what an uncaught error's trace is made of.
using Origin = std::source_location;

/// An event derived from this goes to the newest listener first and stops at the one that answers true.
struct Consumable {};

/// An exception left a callback. A listener answers true when it has dealt with it.
struct UncaughtError : Consumable {
    std::string message;
    std::string trace;
};

/// The application event bus. An event is a struct, and its type is its name.
class Events {
public:
    explicit Events(Log& log) : log_(log) {}

    template <class Event>
    using Listener =
        std::function<std::conditional_t<std::is_base_of_v<Consumable, Event>, bool, void>(const Event&)>;

    /// A listener added during a delivery waits for the next event; one dropped during it is not called.
    template <class Event>
    Subscription listen(Listener<Event> listener, Origin origin = Origin::current()) {
        auto call = [listener = std::move(listener)](const void* event) {
            if constexpr (std::is_base_of_v<Consumable, Event>) {
                return listener(*static_cast<const Event*>(event));
            } else {
                listener(*static_cast<const Event*>(event));
                return false;
            }
        };
        return subscribe(&key<Event>, {std::move(call), origin});
    }

    /// Delivers the event inside this call, and answers whether a listener consumed it.
    template <class Event>
    bool send(const Event& event) {
        return deliver(&key<Event>, &event, std::is_base_of_v<Consumable, Event>);
    }

    /// Runs a callback. An exception that leaves it becomes an `UncaughtError`, and the frame goes on.
    template <class Callback>
    void guard(Origin origin, Callback&& callback) {
        const Call call{origin, innermost_};
        innermost_ = &call;
        try {
            std::forward<Callback>(callback)();
        } catch (const std::exception& error) {
            report(error.what());
        } catch (...) {
            report("unknown exception");
        }
        innermost_ = call.outer;
    }

    std::size_t listener_count() const;

private:
    struct Entry {
        std::function<bool(const void*)> call;
        Origin origin;
    };
    struct Call {
        Origin origin;
        const Call* outer;
    };

    template <class Event>
    static constexpr char key = 0;  // Only its address counts.

    Subscription subscribe(const char* type, Entry entry);
    bool deliver(const char* type, const void* event, bool consumable);
    void report(const char* message);

    Log& log_;
    std::map<const char*, TaskList<Entry>> listeners_;
    const Call* innermost_ = nullptr;
    bool reporting_ = false;
};

}  // namespace engine
