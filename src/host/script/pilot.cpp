/*
 * Drives a host step by step, as a user would. Input is handed to the host and a frame is then run
 * so that the app can react, while a wait becomes a number of frames. Starting, leaving,
 * suspending and each frame end with a look at the log's error count, which turns an uncaught
 * error into an exception.
 */
#include "host/script/pilot.hpp"

#include <fmt/core.h>

#include <fstream>

#include "host/graphics/picture_file.hpp"
#include "host/host.hpp"
#include "host/script/dump.hpp"
#include "host/script/monkey.hpp"

namespace host {
namespace {

using engine::Milliseconds;
using engine::Point;
using Phase = engine::Touch::Phase;

void write_file(const Path& path, std::string_view content) {
    if (path.has_parent_path()) Disk().make_folder(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    // The flush brings a full disk to light here, as the stream's destructor would keep quiet
    // about it. A file that did not open fails the same test.
    if (!(file << content << std::flush)) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

// The same option gives the same play again, yet the flipped bits make it another seed than the
// app's.
Pilot::Pilot(Host& host) : host_(host), random_(~host.options().seed) {}

void Pilot::start() {
    host_.start();
    check_for_errors();
}

void Pilot::exit() {
    host_.exit();
    check_for_errors();
}

void Pilot::frame() {
    host_.frame(host_.frame_time());
    check_for_errors();
}

void Pilot::wait(Milliseconds time) {
    for (long left = frames_in(time); left > 0; --left) frame();
}

void Pilot::suspend(Milliseconds time) {
    host_.suspend();
    host_.resume(time);
    check_for_errors();
}

void Pilot::down(Point at) {
    host_.touch(Phase::began, at);
    frame();
}

void Pilot::move(Point to) {
    host_.touch(Phase::moved, to);
    frame();
}

void Pilot::up(Point at) {
    host_.touch(Phase::ended, at);
    frame();
}

void Pilot::tap(Point at) {
    down(at);
    up(at);
}

void Pilot::drag(Point from, Point to, Milliseconds time) {
    down(from);
    // Even a drag of no length in time needs one move, or the touch would end at `to` without
    // having moved there.
    const long steps = std::max(frames_in(time), 1L);
    for (long step = 1; step <= steps; ++step) {
        // Reckoned from the start each time, so rounding does not pile up. Four steps go to 1/4,
        // 1/2, 3/4 and the whole of the way.
        move(from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)));
    }
    up(to);
}

void Pilot::back() {
    host_.key({.phase = engine::KeyEvent::Phase::down, .keyName = host_.back_key()});
    host_.key({.phase = engine::KeyEvent::Phase::up, .keyName = host_.back_key()});
    frame();
}

void Pilot::alert(int button) {
    if (host_.overlay().button_count() == 0) throw std::runtime_error("no alert is open");
    if (!host_.overlay().press(button))
        throw std::runtime_error(fmt::format("the alert has no button {}", button));
    frame();
}

void Pilot::monkey(int count) {
    Monkey hands(*this, host_, random_);
    for (int done = 0; done < count; ++done) hands.act();
}

void Pilot::shot(const Path& png_file) {
    write_file(png_file, picture_file::encode(host_.snapshot(), picture_file::Format::png).value());
}

void Pilot::dump(const Path& json_file) const { write_file(json_file, to_json_text(survey())); }

std::vector<engine::Sighting> Pilot::survey() const {
    std::vector<engine::Sighting> seen = engine::survey(host_.engine().display);
    std::ranges::move(engine::survey(host_.overlay().display()), std::back_inserter(seen));
    return seen;
}

engine::Sighting Pilot::find(std::string_view name) const {
    if (auto found = look_for(name)) return *found;
    throw std::runtime_error(fmt::format("nothing on screen is called \"{}\"", name));
}

std::optional<engine::Sighting> Pilot::look_for(std::string_view name) const {
    // The overlay is drawn over the app, so its match wins.
    if (auto above = find_topmost(host_.overlay().display(), name)) return above;
    return find_topmost(host_.engine().display, name);
}

long Pilot::frames_in(Milliseconds time) const {
    // Part of a frame counts as a whole one. The small allowance is for rounding noise: a quotient
    // of 5.0000000001 stays 5 frames and does not become 6.
    return std::lround(std::ceil(time / host_.frame_time() - 1e-6));
}

void Pilot::check_for_errors() {
    const int count = host_.log().error_count();
    // The exchange comes first so that the count is brought up to date even while errors are let
    // pass. Otherwise they would fail a later step once `fails_on_errors` is set again.
    if (std::exchange(errors_seen_, count) != count && fails_on_errors) {
        throw std::runtime_error("uncaught error: " + host_.log().last_error());
    }
}

}  // namespace host
