#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/app.hpp"
#include "bench/gauges.hpp"
#include "host/host.hpp"
#include "host/script/pilot.hpp"
#include "host/window/desktop.hpp"
#include "shell/settings/build.hpp"

namespace support {
class LoopbackServer;
}

namespace bench {

/// The real app in the real host, just launched, and a finger to play it with.
class Player {
public:
    enum class Mode {
        unseen,     ///< No window, and the virtual clock.
        hurried,    ///< A window that is drawn only on request, and the virtual clock.
        real_time,  ///< Every frame is drawn and paced as the main loop does it.
    };

    explicit Player(Mode mode);

    /// The "play" build on an Android phone, with the maker's endpoints on `server`.
    Player(Mode mode, const support::LoopbackServer& server);

    const host::Path& documents() const { return options_.documents; }

    host::Host& host() { return host_; }
    engine::Engine& engine() { return host_.engine(); }

    /// In real time, hears how long each frame took, its touch included, and what was tapped last.
    std::function<void(Milliseconds, const std::string&)> on_frame;

    void frame() { step({}); }
    void wait(Milliseconds time);

    /// Throws when nothing of that name comes on screen.
    void wait_for(std::string_view name);
    bool shows(std::string_view name) const { return pilot_.shows(name); }

    /// Where the middle of the picture or text is, whatever covers it.
    engine::Point place_of(std::string_view name) const { return pilot_.find(name).bounds.centre(); }

    void down(engine::Point at) { step({{engine::Touch::Phase::began, at}}); }
    void move(engine::Point to) { step({{engine::Touch::Phase::moved, to}}); }
    void up(engine::Point at) { step({{engine::Touch::Phase::ended, at}}); }
    void tap(engine::Point at);
    void tap(std::string_view name);

    /// From the menu to the hair stage.
    void begin_play();
    void next_stage();

    /// Taps a button of the navigator bar, scrolling on as far as need be.
    void pick(std::string_view icon);

    /// From the menu through every stage and back.
    void play();

private:
    using Step = std::optional<std::pair<engine::Touch::Phase, engine::Point>>;

    Player(Mode mode, const support::LoopbackServer* server);

    void step(Step touch);
    void stroke_the_hair();
    void try_items(std::initializer_list<const char*> categories);

    Mode mode_;
    host::TemporaryFolder folder_;
    std::ostream nowhere_{nullptr};
    host::Options options_;
    shell::Build build_;
    std::unique_ptr<host::Desktop> desktop_;
    host::Host host_;
    app::App app_;
    host::Pilot pilot_{host_};
    std::string last_tapped_;
    Time::time_point last_frame_ = Time::now();
};

/// Shows the visitor a node and all that is in it.
void visit(engine::Node& node, const std::function<void(engine::Node&)>& visitor);

}  // namespace bench
