/*
 * Runs decoders on a worker thread and lets the drawing side collect the pixels. The jobs_ list
 * owns the jobs and the queue holds weak references, so a job that is pushed out simply expires
 * there. The mutex guards the queue alone: start, renew and take must be called from one thread.
 */
#include "host/graphics/decode_ahead.hpp"

#include <algorithm>
#include <ranges>

namespace host {
namespace {

constexpr std::chrono::seconds patience{1};

}  // namespace

Bitmap DecodeAhead::Job::take() {
    if (started_.load(std::memory_order_acquire)) {
        while (!is_done() && ahead_.run_last(bytes_)) {
        }
    }
    // This decodes an unstarted job here, waits for one in progress, and returns at once for a
    // finished one. The pixels are moved out, so a second take gets an empty bitmap.
    run();
    taken_ = true;
    return std::move(bitmap_);
}

void DecodeAhead::Job::run() {
    std::call_once(once_, [this] {
        started_.store(true, std::memory_order_release);
        bitmap_ = decoder_();
        done_.store(true, std::memory_order_release);
    });
}

// The thread is the last member, so it starts after the queue and mutex exist and is joined before
// they are destroyed.
DecodeAhead::DecodeAhead(std::size_t budget)
    : budget_(budget), thread_([this](const std::stop_token& stop) { work(stop); }) {}

std::weak_ptr<DecodeAhead::Job> DecodeAhead::start(const Decoder& decoder, std::size_t bytes) {
    if (!make_room(bytes)) return {};
    jobs_.push_back(std::make_shared<Job>(*this, decoder, bytes));

    const std::scoped_lock lock(mutex_);
    queue_.push_back(jobs_.back());
    queued_.notify_one();
    return jobs_.back();
}

bool DecodeAhead::make_room(std::size_t bytes) {
    std::erase_if(jobs_, [](const auto& job) { return job->taken_; });
    for (const auto& job : jobs_) bytes += job->bytes_;

    const auto stale = std::chrono::steady_clock::now() - patience;
    while (bytes > budget_) {
        const auto oldest = std::ranges::min_element(jobs_, {}, &Job::wanted_at_);
        // If even the oldest was wanted within the last second, none may go. An oversized newcomer
        // fails too, once the list is empty.
        if (oldest == jobs_.end() || (*oldest)->wanted_at_ > stale) return false;
        bytes -= (*oldest)->bytes_;
        jobs_.erase(oldest);
    }
    return true;
}

bool DecodeAhead::run_last(std::size_t most_bytes) {
    std::unique_lock lock(mutex_);
    const auto last = std::ranges::find_if(std::views::reverse(queue_), [most_bytes](const auto& entry) {
        const auto job = entry.lock();
        return job && job->bytes_ <= most_bytes;
    });
    if (last == queue_.rend()) return false;
    const std::shared_ptr<Job> job = last->lock();
    // A reverse iterator's base lies one element further on, so it is advanced first to erase the
    // entry that was found.
    queue_.erase(std::next(last).base());
    lock.unlock();
    job->run();
    return true;
}

void DecodeAhead::work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // A stop ends the loop even while jobs are queued.
    while (queued_.wait(lock, stop, [this] { return !queue_.empty(); }) && !stop.stop_requested()) {
        const std::shared_ptr<Job> job = queue_.front().lock();
        queue_.pop_front();
        // Decoding happens unlocked, so start and run_last can use the queue meanwhile. The shared
        // pointer keeps the job alive if it is pushed out during the work.
        lock.unlock();
        if (job) job->run();
        lock.lock();
    }
}

}  // namespace host
