// maker_server GAME [OPTION...] runs the game against the tests' endpoint server, and ends as the game does.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "support/server/maker_server.hpp"

namespace {

// The words point into command's own strings, so command must stay unchanged until the spawn is
// done. It must hold at least the program, which main makes sure of.
int run(std::vector<std::string> command) {
    std::vector<char*> words;
    words.reserve(command.size() + 1);
    for (std::string& word : command) words.push_back(word.data());
    words.push_back(nullptr);

    pid_t game = 0;
    // The program is taken as a path, with no search through PATH. The error number is the return
    // value, not errno.
    if (const int error = posix_spawn(&game, words.front(), nullptr, nullptr, words.data(), environ)) {
        std::cerr << "maker_server: " << command.front() << ": " << std::strerror(error) << '\n';
        return EXIT_FAILURE;
    }
    int status = 0;
    // A game ended by a signal has no exit code, and counts as a failure.
    return waitpid(game, &status, 0) == game && WIFEXITED(status) ? WEXITSTATUS(status) : EXIT_FAILURE;
}

}  // namespace

int main(int count, char** arguments) {
    if (count < 2) {
        std::cerr << "usage: maker_server GAME [OPTION...]\n";
        return 2;
    }
    // Lives until main returns, and run waits for the game, so the endpoints answer for as long as
    // the game runs.
    const support::MakerServer server;
    std::cout << "The maker's endpoints are at " << server.url("/") << '\n' << std::flush;

    std::vector<std::string> command(arguments + 1, arguments + count);
    command.insert(command.end(), {"--ca-file", server.ca_file(), "--set", "maker_host=" + server.host()});
    return run(std::move(command));
}
