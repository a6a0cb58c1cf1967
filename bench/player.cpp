/*
 * Plays the game in its real host as a script of touches and waits. Taps, strokes and waits come
 * down to step(), which hands over at most one touch and then runs one frame: through the pilot in
 * the two modes with a virtual clock, or through the host, with drawing and pacing, in real time.
 * A tap by name first runs frames until the pilot shows that name. play() chains all this into one
 * round that ends back at the start button.
 */
#include "bench/player.hpp"

#include <fmt/core.h>

#include <thread>

#include "app/config.hpp"
#include "bench/floor.hpp"
#include "host/window/window.hpp"
#include "shell/settings/build.hpp"
#include "support/scenes/bar_gestures.hpp"
#include "support/server/loopback_server.hpp"

namespace bench {
namespace {

using engine::Point;

constexpr float navigator_row = -46;
constexpr float side_row = 9;
constexpr Point forward{285, 525};
// Counted on the engine's clock, so with a virtual clock this is game time and may pass much
// faster.
constexpr auto patience = 20s;

shell::Settings settings_for(const shell::Build& build, const host::Options& options) {
    return shell::evaluate_settings(build, describe(options.device));
}

std::unique_ptr<host::Desktop> full_size_desktop(const host::Options& options) {
    auto desktop = std::make_unique<host::Desktop>(options, false);
    SDL_SetWindowSize(desktop->window().handle(), screen_pixels.x, screen_pixels.y);
    return desktop;
}

}  // namespace

Player::Player(Mode mode) : Player(mode, nullptr) {}

Player::Player(Mode mode, const support::LoopbackServer& server) : Player(mode, &server) {}

Player::Player(Mode mode, const support::LoopbackServer* server)
    : mode_(mode),
      options_([&] {
          // folder_ and nowhere_ are declared before options_, so both exist when their path and
          // address are taken here.
          host::Options options{
              .resources = VELMORA_RESOURCES, .documents = folder_.path() / "documents", .output = &nowhere_};
          if (server != nullptr) {
              options.device.kind = engine::Device::android;
              options.http.ca_file = server->ca_file();
          }
          return options;
      }()),
      build_{.overrides = server != nullptr ? std::vector<shell::Override>{{"maker_host", server->host()}}
                                            : std::vector<shell::Override>{}},
      desktop_(mode == Mode::unseen ? nullptr : full_size_desktop(options_)),
      host_(app::config_for(settings_for(build_, options_)), options_, desktop_.get()),
      app_(host_.engine(), host_.plugins(), settings_for(build_, options_)) {
    pilot_.start();
}

void Player::wait(Milliseconds time) {
    const Milliseconds end = engine().clock.uptime() + time;
    while (!engine().clock.has_reached(end)) frame();
}

void Player::wait_for(std::string_view name) {
    const Milliseconds deadline = engine().clock.uptime() + patience;
    while (!pilot_.shows(name) && !engine().clock.has_reached(deadline)) frame();
    // Called for its exception, which reports a name that never came before the deadline.
    pilot_.find(name);
}

void Player::tap(Point at) {
    down(at);
    up(at);
}

void Player::tap(std::string_view name) {
    wait_for(name);
    // Set before the touch, so on_frame hears the new name from the first frame of this tap; the
    // frames spent waiting still go under the old one.
    last_tapped_ = name;
    tap(pilot_.find(name).uncovered.centre());
}

void Player::begin_play() {
    wait(1s);
    tap("button_start.png");
    wait(1500ms);
    tap("girl_2.png");
    wait(1500ms);
}

void Player::next_stage() {
    last_tapped_ = "the forward button";
    tap(forward);
    wait(1500ms);
}

void Player::pick(std::string_view icon) {
    constexpr int longest_bar = 8;
    // A button of which only a strip of 20 units or less is uncovered counts as out of reach, and
    // the bar is scrolled further.
    const auto in_reach = [&] { return pilot_.shows(icon) && pilot_.find(icon).uncovered.width() > 20; };
    for (int swipe = 0; swipe < longest_bar && !in_reach(); ++swipe)
        support::scroll_bar(*this, navigator_row, -1);
    tap(icon);
    wait(400ms);
}

void Player::play() {
    begin_play();
    for (const int tool : {1, 2, 4, 3, 5, 7, 10}) {
        pick(fmt::format("navigator_object_{}.png", tool));
        stroke_the_hair();
    }
    next_stage();
    try_items({"eye", "eyeshadow", "lips"});
    next_stage();
    try_items({"dress", "headwear", "wings"});
    next_stage();
    for (int place = 1; place <= 8; ++place) pick(fmt::format("icon_{}.png", place));
    next_stage();
    for (const char* button : {"button_photo_11.png", "button_home_11.png", "button_ok_21.png"}) {
        tap(button);
        wait(1s);
    }
    wait_for("button_start.png");
}

void Player::step(Step touch) {
    // Taken before the touch, so the reported duration includes it. The host's frame time runs
    // from start to start: a gap of 250 ms is passed on as 100 ms.
    const Time::time_point start = Time::now();
    if (touch) host_.touch(touch->first, touch->second);
    if (mode_ != Mode::real_time) {
        pilot_.frame();
        return;
    }

    // A slow machine must not turn a tap into a long press.
    host_.frame(std::min<Milliseconds>(start - std::exchange(last_frame_, start), 100ms));
    host_.present();
    if (on_frame) on_frame(Time::now() - start, last_tapped_);
    std::this_thread::sleep_until(start + host_.frame_time());
}

void Player::stroke_the_hair() {
    Point at{90, 330};
    down(at);
    // Fourteen frames, each with one move, lead from (90, 330) to (230, 246).
    for (int step = 0; step < 14; ++step) move(at = at + Point{10, -6});
    up(at);
}

void Player::try_items(std::initializer_list<const char*> categories) {
    for (const char* category : categories) {
        pick(fmt::format("navigator_{}.png", category));
        wait(600ms);
        for (const float x : {40.0F, 100.0F, 160.0F, 220.0F}) {
            tap(Point{x, side_row});
            wait(150ms);
        }
    }
}

// Goes depth first. A group's children are read after the visitor has seen the group, so changes
// it makes to them at that point are still followed.
void visit(engine::Node& node, const std::function<void(engine::Node&)>& visitor) {
    visitor(node);
    if (const auto* group = dynamic_cast<engine::Group*>(&node)) {
        for (const auto& child : group->children()) visit(*child, visitor);
    }
}

}  // namespace bench
