#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <type_traits>

namespace bench {

/// Runs `work` in a child process and copies back what it leaves in `answer`. Throws when it fails.
void run_in_child(const std::function<void()>& work, std::span<std::byte> answer);

/// A fresh process has no driver loaded, no picture decoded and no peak of memory behind it.
template <class Measure>
auto in_own_process(const Measure& measure) {
    std::invoke_result_t<Measure> answer{};
    static_assert(std::is_trivially_copyable_v<decltype(answer)>);
    run_in_child([&] { answer = measure(); }, std::as_writable_bytes(std::span(&answer, 1)));
    return answer;
}

}  // namespace bench
