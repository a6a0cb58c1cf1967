#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "host/graphics/bitmap.hpp"

namespace host {

/// Makes a picture's pixels, on any thread.
using Decoder = std::function<Bitmap()>;

/// Decodes pictures on a thread of its own between their loading and their first draw. What waits to be
/// drawn stays within a budget: a newcomer pushes out what has waited long, and else is not taken.
class DecodeAhead {
public:
    class Job {
    public:
        Job(DecodeAhead& ahead, Decoder decoder, std::size_t bytes)
            : ahead_(ahead), decoder_(std::move(decoder)), bytes_(bytes) {}

        /// Keeps the job from being pushed out for a while.
        void renew() { wanted_at_ = std::chrono::steady_clock::now(); }

        /// Does the work itself if the thread has not come to it. While the thread is at it, does the work
        /// of others that wait, as long as each is no larger.
        Bitmap take();
        bool is_taken() const { return taken_; }

        /// Whether `take` would answer at once.
        bool is_done() const { return done_.load(std::memory_order_acquire); }
        bool has_pixels() const { return is_done() && !taken_ && bitmap_; }

    private:
        friend class DecodeAhead;

        void run();

        DecodeAhead& ahead_;
        Decoder decoder_;
        std::size_t bytes_;
        std::chrono::steady_clock::time_point wanted_at_ = std::chrono::steady_clock::now();
        bool taken_ = false;
        std::once_flag once_;
        std::atomic<bool> started_ = false;
        std::atomic<bool> done_ = false;
        Bitmap bitmap_;
    };

    explicit DecodeAhead(std::size_t budget);

    /// Empty when there is no room, and once the job is pushed out.
    std::weak_ptr<Job> start(const Decoder& decoder, std::size_t bytes);

private:
    bool make_room(std::size_t bytes);

    /// Does the job that came last of those that wait and are no larger, if there is one. A larger one
    /// could hold up the frame longer than the wait it fills.
    bool run_last(std::size_t most_bytes);
    void work(const std::stop_token& stop);

    std::size_t budget_;
    std::deque<std::shared_ptr<Job>> jobs_;

    std::mutex mutex_;
    std::condition_variable_any queued_;
    std::deque<std::weak_ptr<Job>> queue_;
    std::jthread thread_;
};

}  // namespace host
