/*
 * Starts a child program whose standard output and error go to two files in a temporary folder, so
 * both can be read while it still runs. The exit status is collected once and kept; after that no
 * signal is sent, since the system may have given the process number to another program. A
 * separate helper polls a condition against a deadline.
 */
#include "support/host/process.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <thread>

namespace support {

using namespace std::chrono_literals;

Process::Process(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    for (const auto& [stream, name] : {std::pair{STDOUT_FILENO, "output"}, {STDERR_FILENO, "errors"}}) {
        posix_spawn_file_actions_addopen(&streams, stream, (folder_.path() / name).c_str(),
                                         O_WRONLY | O_CREAT, 0600);
    }
    const int error = posix_spawnp(&id_, arguments[0], &streams, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (error != 0) throw std::runtime_error("cannot start " + command[0]);
}

Process::~Process() {
    signal(SIGTERM);
    // The child is waited for here, in the body, so it has ended before folder_ is removed.
    exit_code();
}

int Process::exit_code() {
    if (!exit_code_) {
        int status = 0;
        waitpid(id_, &status, 0);
        // A child that calls exit(3) gives 3; one ended by SIGTERM, which is 15, gives 143.
        exit_code_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return *exit_code_;
}

void Process::signal(int number) const {
    if (!exit_code_) kill(id_, number);
}

std::string Process::output() const { return host::Disk().read(folder_.path() / "output").value_or(""); }

std::string Process::errors() const { return host::Disk().read(folder_.path() / "errors").value_or(""); }

bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!condition()) {
        // The condition is tested before the clock, so it is tried at least once, even if the
        // thread was held up past the deadline.
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

}  // namespace support
