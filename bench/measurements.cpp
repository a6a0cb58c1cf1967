/*
 * Plays the game through a `Player` and reads off frame times, allocations, memory and counts of
 * live objects. The mode sets how it is played: hurried for the hair frame and idle stages, in
 * real time for launch and a whole play, unseen for many plays. The floor's own opening time and
 * memory are measured here too, as the baseline.
 */
#include "bench/measurements.hpp"

#include "bench/player.hpp"
#include "scenes/game/hair/strand.hpp"

namespace bench {
namespace {

using Mode = Player::Mode;

void grow_three_hair_types(engine::Engine& engine) {
    visit(engine.stage(), [](engine::Node& node) {
        if (auto* const lock = dynamic_cast<scenes::Strand*>(&node)) {
            // Deals the types out in turn: locks 0 to 5 get types 0, 1, 2, 0, 1, 2.
            lock->set_type(static_cast<scenes::HairType>(lock->constIndex % 3));
            lock->yScale = 1;
        }
    });
}

std::size_t allocations_while_idle(Player& player) {
    const auto idle = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            player.frame();
            // Presents at frames 0, 60 and so on, ten times in 600, so what drawing allocates is
            // counted as well.
            if (frame % 60 == 0) player.host().present();
        }
    };
    idle(600);  // What was set off runs out, and the lists reach their size.
    const std::size_t before = allocations();
    idle(600);
    return allocations() - before;
}

Census census(engine::Engine& engine) {
    std::size_t nodes = 0;
    visit(engine.stage(), [&](engine::Node& /*node*/) { ++nodes; });
    return {heap_kibibytes(), nodes, engine.timers.count(), engine.tweens.count(),
            engine.events.listener_count()};
}

}  // namespace

HairFrame measure_hair_frame() {
    Player player(Mode::hurried);
    player.begin_play();
    grow_three_hair_types(player.engine());
    player.pick("navigator_object_4.png");
    player.down(nozzle(0));
    // The first 120 moves are not timed, and the count runs on into the rounds.
    int frame = 0;
    while (frame < 120) player.move(nozzle(++frame));

    Floor floor;
    Quads quads;
    std::vector<Milliseconds> whole;
    std::vector<Milliseconds> logic;
    std::vector<Milliseconds> bare;
    for (int round = 0; round < 12; ++round) {
        constexpr int frames_in_a_turn = 10;
        for (int turn = 0; turn < frames_in_a_turn; ++turn) {
            logic.push_back(time_of([&] { player.move(nozzle(++frame)); }));
            // The whole frame is its logic plus the present that follows. Twelve rounds of ten
            // give 120 times for each median.
            whole.push_back(logic.back() + time_of([&] { player.host().present(); }));
        }
        // Taken from the frame just presented, so the floor draws the same picture. Converting and
        // loading stay outside the timing.
        quads = Quads::of(player.engine().display.draw(), player.engine().screen().visible);
        floor.load(quads);
        for (int turn = 0; turn < frames_in_a_turn; ++turn)
            bare.push_back(time_of([&] { floor.draw(quads); }));
    }
    return {median(whole), median(logic), median(bare), quads};
}

Milliseconds measure_floor_opening() {
    // Declared outside the timed work, so that closing the window is not counted.
    std::optional<Floor> floor;
    return time_of([&] { floor.emplace(); });
}

double measure_floor_mebibytes(const Quads& quads) {
    Floor floor;
    floor.load(quads);
    for (int frame = 0; frame < 20; ++frame) floor.draw(quads);
    return peak_mebibytes();
}

Milliseconds measure_launch() {
    const Time::time_point start = Time::now();
    Milliseconds shown{};
    Player player(Mode::real_time);
    // Overwritten at each frame, so it ends with the last one before `wait_for` returned. The
    // player's construction counts, as the clock started before it.
    player.on_frame = [&](auto&&...) { shown = Time::now() - start; };
    player.wait_for("button_start.png");
    return shown;
}

std::size_t measure_idle_allocations() {
    Player player(Mode::hurried);
    std::size_t count = allocations_while_idle(player);
    for (const char* button : {"button_start.png", "girl_2.png"}) {
        player.tap(button);
        count += allocations_while_idle(player);
    }
    for (int stage = 3; stage <= 6; ++stage) {
        player.next_stage();
        count += allocations_while_idle(player);
    }
    return count;
}

WholePlay measure_whole_play() {
    WholePlay play{};
    Player player(Mode::real_time);
    player.wait_for("button_start.png");
    player.on_frame = [&](Milliseconds time, const std::string& last_tapped) {
        if (time <= play.longest_frame) return;
        // Clears the whole record, so a shorter name leaves no tail of a longer one, and the copy
        // of at most 47 characters stays terminated. The peak is therefore filled in only after
        // the play.
        play = {.longest_frame = time};
        last_tapped.copy(play.after_tapping.data(), play.after_tapping.size() - 1);
    };
    player.play();
    play.peak_mebibytes = peak_mebibytes();
    return play;
}

ManyPlays measure_many_plays() {
    Player player(Mode::unseen);
    const auto after = [&](int plays) {
        for (int play = 0; play < plays; ++play) player.play();
        player.wait(2s);
        return census(player.engine());
    };
    // Braces evaluate from left to right, so the same player plays 2 and then 198 more, 200 in
    // all.
    return {after(2), after(198)};
}

}  // namespace bench
