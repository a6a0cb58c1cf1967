/*
 * Forks a child to do the work and brings its answer back through an anonymous shared mapping,
 * because ordinary memory written after the fork stays private to the child.
 */
#include "bench/own_process.hpp"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <iostream>
#include <stdexcept>

namespace bench {

void run_in_child(const std::function<void()>& work, std::span<std::byte> answer) {
    void* const shared =
        mmap(nullptr, answer.size(), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) throw std::bad_alloc();

    // Text still buffered here would be duplicated into the child, and would appear twice if the
    // work flushes the stream.
    std::cout.flush();
    const pid_t child = fork();
    if (child == 0) {
        try {
            work();
            std::memcpy(shared, answer.data(), answer.size());
            _exit(0);
        } catch (const std::exception& error) {
            std::cerr << error.what() << '\n';
            _exit(1);
        }
    }

    int status = -1;
    if (child > 0) waitpid(child, &status, 0);
    std::memcpy(answer.data(), shared, answer.size());
    munmap(shared, answer.size());
    if (status != 0) throw std::runtime_error("the measurement failed");
}

}  // namespace bench
