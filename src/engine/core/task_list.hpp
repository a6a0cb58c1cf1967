#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

#include "engine/core/handle.hpp"

namespace engine {

/// The tasks behind handles. While the list is walked a task may add tasks, cancel any (itself too) and
/// walk the list again: nothing is moved or freed until the outermost walk is over. Tasks are recycled,
/// so a steady state allocates nothing.
template <class Work>
class TaskList {
public:
    struct Task : TaskState {
        Work work;
    };

    Handle add(Work work) {
        if (spare_.empty()) sweep();
        if (spare_.empty()) spare_.push_back(std::make_shared<Task>());
        std::shared_ptr<Task> task = std::move(spare_.back());
        spare_.pop_back();

        ++task->generation;
        task->active = true;
        task->paused = false;
        task->work = std::move(work);
        tasks_.push_back(task);
        return Handle(std::move(task));
    }

    /// Visits the active tasks, oldest first. Those added meanwhile wait for the next walk.
    template <class Visit>
    void for_each(Visit visit) {
        const Walk walk(*this);
        for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
            if (tasks_[i]->active) visit(*tasks_[i]);
        }
    }

    /// Visits the active tasks, newest first, until `visit` answers true.
    template <class Visit>
    bool any_from_newest(Visit visit) {
        const Walk walk(*this);
        for (std::size_t i = tasks_.size(); i-- > 0;) {
            if (tasks_[i]->active && visit(*tasks_[i])) return true;
        }
        return false;
    }

    /// An insertion sort: stable, free of allocation, and quick on a list that was in order a frame ago.
    template <class Key>
    void sort_by(Key key) {
        const auto less = [&](const auto& a, const auto& b) { return key(a->work) < key(b->work); };
        for (auto next = tasks_.begin(); next != tasks_.end(); ++next) {
            std::rotate(std::upper_bound(tasks_.begin(), next, *next, less), next, next + 1);
        }
    }

    std::size_t size() const {
        return static_cast<std::size_t>(
            std::count_if(tasks_.begin(), tasks_.end(), [](const auto& task) { return task->active; }));
    }

    void cancel_all() {
        for_each([](Task& task) { task.active = false; });
    }

private:
    class Walk {
    public:
        explicit Walk(TaskList& list) : list_(list) { ++list_.walks_; }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
        ~Walk() {
            --list_.walks_;
            list_.sweep();
        }

    private:
        TaskList& list_;
    };

    void sweep() {
        if (walks_ > 0) return;
        const auto over = [](const auto& task) { return !task->active; };
        std::copy_if(tasks_.begin(), tasks_.end(), std::back_inserter(over_), over);
        std::erase_if(tasks_, over);

        ++walks_;  // Freeing what a callback captured may call back into this list.
        for (auto& task : over_) {
            task->work = Work{};
            spare_.push_back(std::move(task));
        }
        over_.clear();
        --walks_;
    }

    std::vector<std::shared_ptr<Task>> tasks_;
    std::vector<std::shared_ptr<Task>> over_;
    std::vector<std::shared_ptr<Task>> spare_;
    int walks_ = 0;
};

}  // namespace engine
