/*
 * Registers each measurement of `Report` as a benchmark, collects a row for each figure, and
 * prints the table after the last one. The work itself runs through `in_own_process`, so that one
 * measurement's memory and windows do not colour the next. The hair frame is measured once and
 * shared, since other figures are given as multiples of it. The display and the SDL settings have
 * to be in place before any measurement starts.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

#include "bench/measurements.hpp"
#include "bench/outside_answers.hpp"
#include "bench/own_process.hpp"

namespace bench {
namespace {

// Taken off the launch time in `launch`, so that only the time beyond it is held against the
// target.
constexpr Milliseconds start_delay = 250ms;

/// What the allocator caches and lists keep in reserve counts as in use, and differs from play to play.
constexpr double heap_slack_kibibytes = 16;

/// A tap may cost the frame that it leads to as much as three of the hair stage's busiest.
constexpr double frames_of_hair = 3;

/// What an answer of the maker's endpoints, up to the client's 16 MiB, may cost.
constexpr double longest_frame = 100;
// In MiB, above the peak of the run with ordinary answers.
constexpr double memory_beyond_ordinary = 100;
constexpr double most_files = 300;

/// Runs the measurements, and holds each figure against its target.
class Report {
public:
    void hair_frame() {
        // The targets are ratios to the floor, so that they depend less on the machine. A frame of
        // 2.4 ms over a floor of 2 ms gives 1.2, which is just met.
        const auto& [whole, logic, floor, quads] = hair();
        add("Worst hair frame", whole / floor, 1.2, "x floor",
            fmt::format("{:.2f} ms, the floor {:.2f} ms, {} batches", whole.count(), floor.count(),
                        quads.batch_count));
        add("Its logic", logic.count(), 0.25, "ms");
        add("Its logic, of the floor", 100 * logic / floor, 5, "%");
    }

    void hair_scaling() {
        const auto [one, ten] = in_own_process(measure_hair_scaling);
        // Ten times the locks may cost twelve times the logic: growth in proportion, with a fifth
        // to spare.
        add("Logic with ten times the locks", ten / one, 12, "x",
            fmt::format("{:.3f} ms against {:.3f} ms", ten.count(), one.count()));
    }

    void idle_frames() {
        add("Allocations in idle frames", static_cast<double>(in_own_process(measure_idle_allocations)), 0,
            "", "600 frames each of the menu and six stages");
    }

    void launch() {
        std::vector<Milliseconds> games;
        std::vector<Milliseconds> floors;
        // Game and floor take turns, so that a change in the machine's load meets both. The median
        // of five is the third in order. A game of 500 ms over a floor of 80 ms leaves 500 - 250 -
        // 80 = 170 ms, which misses the target of 150.
        for (int round = 0; round < 5; ++round) {
            games.push_back(in_own_process(measure_launch));
            floors.push_back(in_own_process(measure_floor_opening));
        }
        const Milliseconds game = median(games);
        const Milliseconds floor = median(floors);
        add("Launch, beyond delay and floor", (game - start_delay - floor).count(), 150, "ms",
            fmt::format("{:.0f} ms in all, the floor {:.0f} ms", game.count(), floor.count()));
    }

    void whole_play() {
        const HairFrame& worst = hair();
        // The floor process draws the quads of the hair frame, so its peak stands for a window
        // with textures of the same sizes but no game. What the play needs beyond that is the
        // game's own.
        const double floor = in_own_process([&] { return measure_floor_mebibytes(worst.quads); });
        const WholePlay play = in_own_process(measure_whole_play);
        add("Longest frame of a play", play.longest_frame / worst.whole, frames_of_hair, "x hair",
            fmt::format("{:.1f} ms, after {}", play.longest_frame.count(), play.after_tapping.data()));
        add("Peak memory, beyond the floor", play.peak_mebibytes - floor, 80, "MiB",
            fmt::format("{:.0f} MiB, the floor {:.0f} MiB", play.peak_mebibytes, floor));
    }

    void many_plays() {
        const ManyPlays plays = in_own_process(measure_many_plays);
        // The count after 2 plays is itself the target for the count after 200. It may fall, but a
        // single node or listener more is a miss.
        const auto compare = [&](const char* what, std::size_t Census::* count) {
            add(fmt::format("{} after 200 plays", what), static_cast<double>(plays.after_200.*count),
                static_cast<double>(plays.after_2.*count), "", "as after 2");
        };
        const auto& [early, late] = plays;
        add("Heap growth over 200 plays", late.heap_kibibytes - early.heap_kibibytes, heap_slack_kibibytes,
            "KiB",
            fmt::format("{:.0f} KiB after 200, {:.0f} KiB after 2, not drawn", late.heap_kibibytes,
                        early.heap_kibibytes));
        compare("Nodes", &Census::nodes);
        compare("Timers", &Census::timers);
        compare("Tweens", &Census::tweens);
        compare("Listeners", &Census::listeners);
    }

    void outside_answers() {
        const AnswerCost ordinary = in_own_process(measure_ordinary_answers);
        add("Longest frame, ordinary answers", ordinary.longest_frame.count(), longest_frame, "ms");
        add("Its ratio to the hair frame", ordinary.longest_frame / hair().whole, frames_of_hair, "x hair",
            fmt::format("{:.2f} ms against {:.2f} ms", ordinary.longest_frame.count(), hair().whole.count()));
        // Adds the rows that the answers have in common. Memory is the difference from the
        // ordinary run: 350 MiB against 280 makes 70, within the 100 allowed. With `stored_by_us`
        // the file count is left out, because the measurement itself puts two pictures for each
        // app into the folder.
        const auto hold = [&](std::string_view what, const AnswerCost& cost, bool stored_by_us = false) {
            add(fmt::format("Longest frame, {}", what), cost.longest_frame.count(), longest_frame, "ms");
            add(fmt::format("Peak memory, {}", what), cost.peak_mebibytes - ordinary.peak_mebibytes,
                memory_beyond_ordinary, "MiB",
                fmt::format("{:.0f} MiB, ordinary {:.0f} MiB", cost.peak_mebibytes, ordinary.peak_mebibytes));
            if (stored_by_us) return;
            add(fmt::format("Files, {}", what), static_cast<double>(cost.files), most_files, "",
                fmt::format("ordinary {}", ordinary.files));
        };
        for (const std::size_t entries : {std::size_t{1'000}, std::size_t{20'000}}) {
            hold(fmt::format("{} promoted apps", entries),
                 in_own_process([&] { return measure_promotion_answer(entries); }));
            const AnswerCost stored = in_own_process([&] { return measure_stored_promotion(entries); });
            hold(fmt::format("{} stored apps", entries), stored, true);
            // Written straight into the rows, since it explains the figures above it and has no
            // target.
            rows_ += fmt::format(
                "{:<32}{}\n", "",
                stored.icon_shown ? "  read, and the gallery opened" : "  too long to read, fetched anew");
        }
        const AnswerCost notice = in_own_process([] { return measure_notice(50'000); });
        hold("50,000 notice lines", notice);
        // A start that worked counts as 0 and a blocked one as 1, so the target of 0 is met only
        // if the game began.
        add("Start button walled off", notice.started ? 0 : 1, 0, "", notice.started ? "it started" : "");
        hold("5,000 more games", in_own_process([] { return measure_game_list(5'000); }));
        hold("5,000 unused house pictures", in_own_process([] { return measure_unused_assets(5'000); }));
    }

    void print() const { fmt::print("\n{:<32}{:>10}{:>10}\n{}", "What", "Measured", "At most", rows_); }

private:
    const HairFrame& hair() {
        // Whichever benchmark asks first pays for the measurement. A filter on the command line
        // may leave out `hair_frame`, so the others cannot count on its having run. If the
        // measurement throws, nothing is kept and the next caller tries again.
        if (!hair_) hair_ = in_own_process(measure_hair_frame);
        return *hair_;
    }

    void add(std::string_view what, double measured, double target, std::string_view unit,
             std::string_view detail = {}) {
        // A figure equal to its target is met. The column widths match those of the heading in
        // `print`.
        rows_ += fmt::format("{:<32}{:>10.4g}{:>10.4g} {:<9}{:<8}{}\n", what, measured, target, unit,
                             measured <= target ? "met" : "MISSED", detail);
    }

    std::optional<HairFrame> hair_;
    std::string rows_;
};

// The registered function keeps a reference to the report, which therefore has to live until the
// benchmarks have run. One iteration means that each row is added once. An exception marks this
// benchmark as skipped and lets the rest go on; rows added before it stay in the table.
void enter(const char* name, Report& report, void (Report::*measure)()) {
    const auto run = [&report, measure](benchmark::State& state) {
        try {
            while (state.KeepRunning()) (report.*measure)();
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
        }
    };
    benchmark::RegisterBenchmark(name, run)->Iterations(1)->Unit(benchmark::kSecond);
}

/// With no display, starts the program anew on a virtual one.
void find_a_display(std::span<char*> arguments) {
    // Also ends the recursion: the program started by `xvfb-run` finds `DISPLAY` set and goes on
    // from here.
    if (std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr) return;
    std::array<std::string, 3> words{"xvfb-run", "--auto-servernum",
                                     "--server-args=-screen 0 1600x1800x24 -noreset"};
    // `execvp` wants writable pointers and a null at the end, so the words are kept in strings
    // that outlive the call. The virtual screen, 1600 by 1800, has room for the floor's window of
    // 720 by 1440.
    std::vector<char*> command{words[0].data(), words[1].data(), words[2].data()};
    command.insert(command.end(), arguments.begin(), arguments.end());
    command.push_back(nullptr);
    // Returns only on failure, and then the program carries on without a display.
    execvp(command.front(), command.data());
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    using bench::Report;

    bench::find_a_display({argv, static_cast<std::size_t>(argc)});
    // With vsync on, a present would wait for the screen, and the times would show its refresh
    // rate and not the work.
    setenv("SDL_RENDER_VSYNC", "0", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);  // Sounds are decoded and mixed, and not heard.

    Report report;
    bench::enter("hair_frame", report, &Report::hair_frame);
    bench::enter("hair_scaling", report, &Report::hair_scaling);
    bench::enter("idle_frames", report, &Report::idle_frames);
    bench::enter("launch", report, &Report::launch);
    bench::enter("whole_play", report, &Report::whole_play);
    bench::enter("many_plays", report, &Report::many_plays);
    bench::enter("outside_answers", report, &Report::outside_answers);

    // Takes the flags it knows out of `argv`; whatever is left after the program's name is
    // unrecognized and ends the run with 2.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    benchmark::RunSpecifiedBenchmarks();
    report.print();
}
