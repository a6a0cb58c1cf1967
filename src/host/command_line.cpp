/*
 * Turns argv into a CommandLine, starting from defaults for the target and folders and letting the
 * options overwrite them. CLI11 calls the small readers while it parses; a reader hands back a
 * value or goes through reject, which throws UsageError. CLI11's own parse errors become the same
 * type, so bad usage reaches the caller as one kind of exception. The seed is settled last,
 * because it depends on whether a script was named.
 */
#include "host/command_line.hpp"

#include <CLI/CLI.hpp>

#include <array>
#include <charconv>
#include <random>

#include "engine/data/text.hpp"
#include "host/usage_error.hpp"

namespace host {
namespace {

// The messages in read_screen and read_insets spell these bounds out as text, so the two must
// change together.
constexpr int shortest_screen_side = 16;
constexpr int longest_screen_side = 8192;
constexpr double max_inset = 200;

/// In the order of `engine::Device`.
constexpr std::array device_names{"simulator", "android", "ios", "winphone"};

// The readers rely on this not returning: after the call they go on to use the value they have
// just refused.
[[noreturn]] void reject(const std::string& option, const std::string& value, const std::string& expected) {
    throw UsageError(option + ": \"" + value + "\" is not " + expected);
}

/// Empty unless every piece is a number within the bounds.
std::vector<double> numbers_in(const std::string& text, char separator, double least, double most) {
    std::vector<double> numbers;
    // The added separator keeps a trailing one in the text from being lost: "1,2,3,4," gives a
    // fifth, empty piece instead of passing for four.
    std::istringstream pieces(text + separator);
    for (std::string piece; std::getline(pieces, piece, separator);) {
        const auto number = engine::parse_number(piece);
        if (!number || *number < least || *number > most) return {};
        numbers.push_back(*number);
    }
    return numbers;
}

void read_screen(const std::string& text, DeviceProfile& device) {
    const auto sides = numbers_in(text, 'x', shortest_screen_side, longest_screen_side);
    // A failure in numbers_in comes back as no numbers, so the count covers bad values as well as
    // a missing side. The point is looked for because the cast to int would quietly turn 720.5
    // into 720.
    if (sides.size() != 2 || text.find('.') != std::string::npos) {
        reject("--screen", text, "WxH, each from 16 to 8192 pixels");
    }
    device.pixel_width = static_cast<int>(sides[0]);
    device.pixel_height = static_cast<int>(sides[1]);
}

engine::Insets read_insets(const std::string& text) {
    const auto sides = numbers_in(text, ',', 0, max_inset);
    if (sides.size() != 4) reject("--insets", text, "TOP,LEFT,BOTTOM,RIGHT, each from 0 to 200");
    const auto side = [&](std::size_t index) { return static_cast<float>(sides[index]); };
    return {side(0), side(1), side(2), side(3)};
}

engine::Device read_device(const std::string& text) {
    const auto* const found = std::ranges::find(device_names, text);
    if (found == device_names.end()) reject("--device", text, "simulator, android, ios or winphone");
    // The position in device_names is the enumerator's value: "ios", at index 2, becomes the
    // enumerator 2. Reordering either list alone would pick the wrong device.
    return static_cast<engine::Device>(found - device_names.begin());
}

std::uint64_t read_seed(const std::string& text) {
    std::uint64_t seed = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, seed);
    // For an unsigned type from_chars takes no sign or leading space, and it reports a number
    // beyond 64 bits as an error. At "12a" it succeeds but stops before the end, hence the second
    // test.
    if (error != std::errc{} || stop != end) reject("--seed", text, "a whole number from 0");
    return seed;
}

std::pair<std::string, std::string> read_setting(const std::string& text) {
    // The first equals sign splits, so "a=b=c" gives the key "a" and the value "b=c". The value
    // may be empty, the key may not.
    const auto equals = text.find('=');
    if (equals == 0 || equals == std::string::npos) reject("--set", text, "KEY=VALUE");
    return {text.substr(0, equals), text.substr(equals + 1)};
}

/// Empty for a user without a home: the game then plays and saves nothing.
Path default_documents() {
    // An unset variable, an empty one and a relative path all count as absent, so the folder never
    // depends on where the program was started.
    const auto folder = [](const char* variable) {
        const char* const value = std::getenv(variable);
        return value != nullptr && *value == '/' ? Path(value) : Path();
    };
    if (const Path data = folder("XDG_DATA_HOME"); !data.empty()) return data / "velmora";
    if (const Path home = folder("HOME"); !home.empty()) return home / ".local/share/velmora";
    return {};
}

// The link names the running program, so the resources are found from any working directory. If it
// cannot be read, the result is the relative path "resources".
Path resources_beside_program() {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path() / "resources";
}

// The callbacks keep references into line and run during the parse, so line must stay in place
// until then. Its target must already hold the default, which goes into the help text here.
void declare_options(CLI::App& parser, CommandLine& line) {
    Options& options = line.options;
    const auto add = [&parser](const char* name, const char* form, const char* help,
                               const std::function<void(const std::string&)>& read) {
        return parser.add_option_function(name, read, help)->option_text(form);
    };

    parser.set_version_flag("--version", VELMORA_NAME " " VELMORA_VERSION);
    parser.add_option("--target", line.target)
        ->description("The store build: play, itunes, amazon, windows or marvesta (" + line.target + ")")
        ->check(CLI::IsMember({"play", "itunes", "amazon", "windows", "marvesta"}))
        ->option_text("NAME");
    parser.add_flag("--debug", line.debug, "A debug build: debug lines and developer panels");
    add("--device", "NAME", "simulator, android, ios or winphone (simulator)",
        [&](const auto& text) { options.device.kind = read_device(text); });
    parser.add_option("--api-level", options.device.api_level, "Android's API level (34)")
        ->check(CLI::Range(1, 999))
        ->option_text("N");
    add("--screen", "WxH", "The device's screen in pixels (720x1440)",
        [&](const auto& text) { read_screen(text, options.device); });
    add("--insets", "TOP,LEFT,BOTTOM,RIGHT", "The safe area's insets in content units",
        [&](const auto& text) { options.device.insets = read_insets(text); });
    parser.add_flag("--fullscreen", line.fullscreen, "Fill the desktop");
    // With take_last, a callback run after parsing would see just the final --set. Triggering it
    // at each occurrence collects all the settings in the order given.
    add("--set", "KEY=VALUE", "A build setting; repeatable; VALUE is JSON, or else plain text",
        [&](const auto& text) { line.settings.push_back(read_setting(text)); })
        ->trigger_on_parse();
    add("--documents", "DIR", "Where the game keeps its files ($XDG_DATA_HOME/velmora)",
        [&](const auto& text) { options.documents = text; });
    parser.add_option("--ca-file", options.http.ca_file, "Certificates to trust")
        ->check(CLI::ExistingFile)
        ->option_text("PEM");
    add("--seed", "N", "The seed of all chance (a new one for each run; 1 for a script)",
        [&](const auto& text) { options.seed = read_seed(text); });
    add("--script", "FILE", "Play these commands with no window or sound, on a virtual clock",
        [&](const auto& text) { line.script = text; });
    add("--journal", "FILE", "Write a JSON line for all that leaves the app",
        [&](const auto& text) { line.journal = text; });
}

}  // namespace

std::optional<CommandLine> read_command_line(int argc, const char* const* argv) {
    CommandLine line{.target = VELMORA_DEFAULT_TARGET,
                     .options = {.resources = resources_beside_program(), .documents = default_documents()}};
    CLI::App parser(VELMORA_NAME ", a hair-styling and dress-up game.", "velmora");
    // Options copy these defaults when they are added, so this comes before declare_options. A
    // repeated option is then no error: of "--seed 1 --seed 2" the 2 counts.
    parser.option_defaults()->take_last();
    declare_options(parser, line);

    try {
        parser.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // Success is itself a kind of ParseError, so its handler has to stand first. The exit call
        // prints the help or version text.
        parser.exit(request);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw UsageError(error.what());
    }
    // Counting the option, rather than testing its value, lets --seed 0 stand as a choice. A
    // script without --seed keeps the fixed seed that Options starts with.
    if (parser.count("--seed") == 0 && !line.script) line.options.seed = std::random_device()();
    return line;
}

}  // namespace host
