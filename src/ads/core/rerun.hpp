#pragma once

#include <functional>
#include <utility>

namespace ads {

/// Runs a step that may ask for itself again, directly or through a provider that answers inside the
/// call. Such a run waits for the one under way, so a long road map is a loop and not a deep stack.
class Rerun {
public:
    explicit Rerun(std::function<void()> step) : step_(std::move(step)) {}

    void operator()() {
        if (++wanted_ > 1) return;
        try {
            for (; wanted_ > 0; --wanted_) step_();
        } catch (...) {
            wanted_ = 0;
            throw;
        }
    }

private:
    std::function<void()> step_;
    int wanted_ = 0;
};

}  // namespace ads
