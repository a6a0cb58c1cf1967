/*
 * Reads script text into a list of steps and plays them on a pilot. A line is split into words,
 * matched to a command by its name and number of words, and its arguments are converted at once
 * into a closure. Mistakes in the text therefore surface while the script is built, and only what
 * the pilot cannot do fails during the run. Both kinds of message start with the script's name and
 * the line number.
 */
#include "host/script/script.hpp"

#include <fmt/core.h>

#include <array>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "engine/data/text.hpp"
#include "host/script/pilot.hpp"
#include "host/usage_error.hpp"

namespace host {
namespace {

using Action = std::function<void(Pilot&)>;

/// The words of a line, the command first, each read as what the command needs.
class Words {
public:
    explicit Words(const std::string& line) {
        std::istringstream rest(line + ' ');
        // A `#` ends the line only where a word would begin: `a#b` stays one word. Quotes let a
        // word hold spaces, so `tap "Play now"` has two words.
        for (std::string word; rest >> std::ws && rest.peek() != EOF && rest.peek() != '#';) {
            if (!(rest >> std::quoted(word))) throw UsageError("a quote is not closed");
            words_.push_back(word);
        }
    }

    std::size_t count() const { return words_.size(); }
    // The index is not checked. `read_command` compares the number of words with the form before a
    // command reads its arguments.
    const std::string& operator[](std::size_t index) const { return words_[index]; }

    const std::string& name(std::size_t index) const {
        if (words_[index].empty()) throw UsageError("a name is empty");
        return words_[index];
    }
    engine::Point point(std::size_t index) const {
        // Takes this word and the next. Coordinates may be negative, unlike times.
        return {static_cast<float>(number(index, -limit)), static_cast<float>(number(index + 1, -limit))};
    }
    engine::Milliseconds time(std::size_t index, engine::Milliseconds unit = 1ms) const {
        // The range is checked on the number as written, before the unit is applied: `suspend 2.5`
        // passes 2.5 and becomes 2.5 seconds.
        return unit * number(index, 0);
    }
    int whole(std::size_t index, int least) const {
        const double value = number(index, least);
        if (value != std::floor(value))
            throw UsageError(fmt::format("{} is not a whole number", words_[index]));
        // The cast cannot overflow, as `number` has refused anything above the limit of 1e9, which
        // an `int` of 32 bits can hold.
        return static_cast<int>(value);
    }

private:
    static constexpr double limit = 1e9;

    double number(std::size_t index, double least) const {
        const auto value = engine::parse_number(words_[index]);
        if (!value) throw UsageError(fmt::format("\"{}\" is not a number", words_[index]));
        if (*value < least || *value > limit)
            throw UsageError(fmt::format("{} is out of range", words_[index]));
        return *value;
    }

    std::vector<std::string> words_;
};

// Copies the arguments into the closure, since the `Words` they came from are gone when the step
// runs. `auto` cannot choose between overloads, which is why the two forms of `tap` write out
// their own lambdas.
Action call(auto step, const auto&... arguments) {
    return [=](Pilot& pilot) { (pilot.*step)(arguments...); };
}

// The form serves as name, word count and help text. It needs exactly one space between words:
// "drag X1 Y1 X2 Y2 MS" has five spaces and so stands for six words.
struct Command {
    std::string_view form;
    Action (*read)(const Words&);

    bool is_called(std::string_view name) const { return form.substr(0, form.find(' ')) == name; }
    std::size_t word_count() const { return static_cast<std::size_t>(std::ranges::count(form, ' ')) + 1; }
};

// Forms that share a name must differ in their number of words, or the first would hide the
// second. `tap 10 20` is a point, while `tap 10` looks for something called "10".
constexpr auto commands = std::to_array<Command>({
    {"wait MS", [](const Words& w) { return call(&Pilot::wait, w.time(1)); }},
    {"tap X Y", [](const Words& w) -> Action { return [at = w.point(1)](Pilot& pilot) { pilot.tap(at); }; }},
    {"tap NAME", [](const Words& w) -> Action { return [it = w.name(1)](Pilot& pilot) { pilot.tap(it); }; }},
    {"down X Y", [](const Words& w) { return call(&Pilot::down, w.point(1)); }},
    {"move X Y", [](const Words& w) { return call(&Pilot::move, w.point(1)); }},
    {"up X Y", [](const Words& w) { return call(&Pilot::up, w.point(1)); }},
    {"drag X1 Y1 X2 Y2 MS",
     [](const Words& w) { return call(&Pilot::drag, w.point(1), w.point(3), w.time(5)); }},
    {"back", [](const Words&) { return call(&Pilot::back); }},
    {"alert N", [](const Words& w) { return call(&Pilot::alert, w.whole(1, 1)); }},
    {"suspend SECONDS", [](const Words& w) { return call(&Pilot::suspend, w.time(1, 1s)); }},
    {"monkey N", [](const Words& w) { return call(&Pilot::monkey, w.whole(1, 0)); }},
    {"shot FILE.png", [](const Words& w) { return call(&Pilot::shot, Path(w.name(1))); }},
    {"dump FILE.json", [](const Words& w) { return call(&Pilot::dump, Path(w.name(1))); }},
});

Action read_command(const Words& words) {
    std::string forms;
    for (const Command& command : commands) {
        if (!command.is_called(words[0])) continue;
        if (command.word_count() == words.count()) return command.read(words);
        // Gathers the forms whose name fits but whose length does not, so a lone `tap` is told of
        // both. If none is gathered, the name itself is unknown.
        forms += fmt::format("{}\"{}\"", forms.empty() ? "" : " or ", command.form);
    }
    throw UsageError(forms.empty() ? fmt::format("unknown command \"{}\"", words[0]) : "expected " + forms);
}

}  // namespace

Script::Script(std::string_view text, const std::string& name) {
    std::istringstream lines{std::string(text)};
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        const std::string place = fmt::format("{}:{}: ", name, ++number);
        try {
            // Blank lines and comments make no step but are still counted, so the places agree
            // with the text. The test also ensures that `read_command` has a first word to look
            // at.
            if (const Words words(line); words.count() > 0) steps_.push_back({place, read_command(words)});
        } catch (const UsageError& error) {
            throw UsageError(place + error.what());
        }
    }
}

// Not through `Disk`: a script may come from a pipe.
Script Script::load(const Path& file) {
    std::ifstream stream(file);
    std::string text;
    for (std::string line; std::getline(stream, line);) text += line + '\n';
    // The loop always ends with a failed read, so failure alone says nothing. A file that did not
    // open never reaches its end, and a broken read sets the bad bit.
    if (!stream.eof() || stream.bad()) throw UsageError("cannot read the script " + file.string());
    return Script(text, file.string());
}

void Script::run(Pilot& pilot) const {
    for (const Step& step : steps_) {
        try {
            step.action(pilot);
        } catch (const std::exception& error) {
            // The first failure ends the run. Whatever its type was, it leaves as a
            // `std::runtime_error`.
            throw std::runtime_error(step.place + error.what());
        }
    }
}

}  // namespace host
