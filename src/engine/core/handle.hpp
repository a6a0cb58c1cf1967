#pragma once

#include <cstdint>
#include <memory>
#include <utility>

namespace engine {

/// What a handle and the list that runs its task both see.
struct TaskState {
    std::uint64_t generation = 0;  // Tasks are recycled: this tells a handle that its own is long over.
    bool active = false;
    bool paused = false;
};

/// Owns something that calls back later. Dropping or replacing the handle cancels it, so a callback
/// never outlives the object that keeps its handle.
class [[nodiscard]] Handle {
public:
    Handle() = default;
    explicit Handle(std::shared_ptr<TaskState> task)
        : task_(std::move(task)), generation_(task_->generation) {}
    Handle(Handle&&) noexcept = default;
    Handle& operator=(Handle&& other) noexcept {
        if (this != &other) {
            cancel();
            task_ = std::move(other.task_);
            generation_ = other.generation_;
        }
        return *this;
    }
    ~Handle() { cancel(); }

    /// True until the task is cancelled or over. It is over already inside its last callback.
    explicit operator bool() const { return task_ && task_->generation == generation_ && task_->active; }

    void cancel() {
        if (*this) task_->active = false;
        task_.reset();
    }

    /// Lets the task run out on its own. Its callback must then touch only what lives as long as the app,
    /// or, for a tween, as long as its node.
    void detach() { task_.reset(); }

    /// Holds up a timer or a tween.
    void set_paused(bool paused) {
        if (*this) task_->paused = paused;
    }

private:
    std::shared_ptr<TaskState> task_;
    std::uint64_t generation_ = 0;
};

using Timer = Handle;
using Tween = Handle;
using Subscription = Handle;
using Request = Handle;

}  // namespace engine
