#include "host/network/transfer_thread.hpp"

#include <algorithm>
#include <utility>

namespace host {

/// Under the mutex. Only the thread works on the exchange, and drops it when it is over.
struct TransferThread::Job {
    std::unique_ptr<Exchange> exchange;
    bool started = false;
    bool abandoned = false;
    std::optional<engine::Response> response;
};

class TransferThread::Ticket final : public engine::Transfer {
public:
    Ticket(TransferThread& thread, std::shared_ptr<Job> job, bool waits)
        : thread_(thread), job_(std::move(job)), waits_(waits) {}

    ~Ticket() override {
        const std::scoped_lock lock(thread_.mutex_);
        job_->abandoned = true;
        curl_multi_wakeup(thread_.multi_.get());
    }

    std::optional<engine::Response> poll() override {
        std::unique_lock lock(thread_.mutex_);
        if (waits_) thread_.answered_.wait(lock, [this] { return !job_->exchange; });
        return std::exchange(job_->response, std::nullopt);
    }

private:
    TransferThread& thread_;
    std::shared_ptr<Job> job_;
    bool waits_;
};

TransferThread::TransferThread() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_.reset(curl_multi_init());
    thread_ = std::jthread([this](const std::stop_token& stop) { run(stop); });
}

TransferThread::~TransferThread() {
    thread_.request_stop();
    curl_multi_wakeup(multi_.get());
    thread_.join();
    jobs_.clear();
    multi_.reset();
    curl_global_cleanup();
}

std::unique_ptr<engine::Transfer> TransferThread::start(const std::string& address,
                                                        const HttpOptions& options) {
    auto job = std::make_shared<Job>();
    job->exchange = std::make_unique<Exchange>(address, options);
    const std::scoped_lock lock(mutex_);
    jobs_.push_back(job);
    curl_multi_wakeup(multi_.get());
    return std::make_unique<Ticket>(*this, std::move(job), options.holds_up_frames);
}

void TransferThread::run(const std::stop_token& stop) {
    constexpr int longest_sleep_ms = 60'000;  // libcurl shortens it to its next time-out.
    while (!stop.stop_requested()) {
        take_orders();
        int running = 0;
        curl_multi_perform(multi_.get(), &running);
        hand_over_answers();
        curl_multi_poll(multi_.get(), nullptr, 0, longest_sleep_ms, nullptr);
    }
}

void TransferThread::take_orders() {
    const std::scoped_lock lock(mutex_);
    for (const auto& job : jobs_) {
        if (job->abandoned) {
            curl_multi_remove_handle(multi_.get(), job->exchange->handle());
            job->exchange.reset();
        } else if (!std::exchange(job->started, true)) {
            curl_multi_add_handle(multi_.get(), job->exchange->handle());
        }
    }
    jobs_.remove_if([](const auto& job) { return job->abandoned; });
}

void TransferThread::hand_over_answers() {
    const std::scoped_lock lock(mutex_);
    int left = 0;
    while (const CURLMsg* const done = curl_multi_info_read(multi_.get(), &left)) {
        const auto entry = std::ranges::find(jobs_, done->easy_handle,
                                             [](const auto& job) { return job->exchange->handle(); });
        Job& job = **entry;
        CURL* const handle = job.exchange->handle();
        const CURLcode result = done->data.result;  // The message is gone once the handle is removed.
        curl_multi_remove_handle(multi_.get(), handle);
        job.response = job.exchange->finish(result);
        if (!job.response) {
            curl_multi_add_handle(multi_.get(), handle);  // On to the next hop.
            continue;
        }
        job.exchange.reset();
        jobs_.erase(entry);
    }
    answered_.notify_all();
}

}  // namespace host
