#pragma once

#include <string_view>
#include <vector>

#include "engine/core/random.hpp"
#include "engine/display/survey.hpp"
#include "engine/time/clock.hpp"
#include "host/files/disk.hpp"

namespace host {

class Host;

/// Plays an app on the virtual clock, for scripts and tests alike. The clock waits while a transfer is
/// under way. A step that cannot be done throws `std::runtime_error`.
class Pilot {
public:
    explicit Pilot(Host& host);

    /// Whether an uncaught error in the app fails the step during which it happened.
    bool fails_on_errors = true;

    void start();
    void exit();

    void frame();
    void wait(engine::Milliseconds time);
    void suspend(engine::Milliseconds time);

    // Each step of a touch takes one frame, as do a key and an answer.
    void down(engine::Point at);
    void move(engine::Point to);
    void up(engine::Point at);
    void tap(engine::Point at);
    void drag(engine::Point from, engine::Point to, engine::Milliseconds time);
    void back();
    void alert(int button);

    /// Taps the topmost text of that wording, or picture whose path ends so.
    void tap(std::string_view name) { tap(find(name).uncovered.centre()); }

    /// Does `count` things at random. It has its own source of chance, seeded like the app's.
    void monkey(int count);

    void shot(const Path& png_file);
    void dump(const Path& json_file) const;

    /// What one would see, the overlay included, in drawing order.
    std::vector<engine::Sighting> survey() const;
    engine::Sighting find(std::string_view name) const;
    bool shows(std::string_view name) const { return look_for(name).has_value(); }

private:
    std::optional<engine::Sighting> look_for(std::string_view name) const;
    long frames_in(engine::Milliseconds time) const;
    void check_for_errors();

    Host& host_;
    engine::Random random_;
    int errors_seen_ = 0;
};

}  // namespace host
