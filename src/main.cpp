/*
 * Runs the app once, either by a script and without a desktop, or in a window until that is
 * closed. The command line becomes settings, which first configure the host and then go to the app
 * built on it. Failures travel as exceptions up to `main`, which prints them on one line and picks
 * the exit code: 2 for bad usage, 1 for the rest.
 */
#include <iostream>

#include "app/app.hpp"
#include "app/config.hpp"
#include "host/command_line.hpp"
#include "host/host.hpp"
#include "host/journal/journal_file.hpp"
#include "host/script/pilot.hpp"
#include "host/script/script.hpp"
#include "host/usage_error.hpp"
#include "host/window/desktop.hpp"
#include "host/window/main_loop.hpp"
#include "shell/settings/build.hpp"

namespace {

constexpr int exit_failed = 1;
constexpr int exit_bad_usage = 2;

shell::Settings settings_for(const host::CommandLine& line) {
    shell::Build build{.target = shell::target_named(line.target).value(), .debug = line.debug};
    for (const auto& [key, value] : line.settings) build.overrides.push_back({key, value});
    try {
        return shell::evaluate_settings(build, describe(line.options.device));
    } catch (const std::invalid_argument& error) {
        // Turned into a usage error so that a bad setting exits with 2 and not with 1.
        throw host::UsageError(error.what());
    }
}

void run(const host::CommandLine& line) {
    // All that can be wrong with the command is found before a file is touched.
    shell::Settings settings = settings_for(line);
    const auto script = line.script ? std::optional(host::Script::load(*line.script)) : std::nullopt;
    // Declared before the host, which gets a bare pointer to it, and so destroyed after it.
    const auto desktop = script ? nullptr : std::make_unique<host::Desktop>(line.options, line.fullscreen);
    const auto journal = line.journal ? host::journal_file(*line.journal) : nullptr;

    host::Host host(app::config_for(settings), line.options, desktop.get());
    // Added before the app is built, so that the reader also gets what is journalled meanwhile.
    if (journal) host.journal().add_reader(journal);
    // The settings are moved away here, after `config_for` has read them.
    const app::App app(host.engine(), host.plugins(), std::move(settings));

    if (script) {
        host::Pilot pilot(host);
        pilot.start();
        script->run(pilot);
        pilot.exit();
    } else {
        run_main_loop(host, *desktop);
    }
}

int fail(const std::exception& error, int exit_code) {
    std::cerr << "velmora: " << error.what() << '\n';
    return exit_code;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (const auto line = host::read_command_line(argc, argv)) run(*line);
        return 0;
    } catch (const host::UsageError& error) {
        // Must stand before the handler of `std::exception`, from which `UsageError` derives.
        return fail(error, exit_bad_usage);
    } catch (const std::exception& error) {
        return fail(error, exit_failed);
    }
}
