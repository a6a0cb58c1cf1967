#include "host/network/transfer_thread.hpp"

#include <SDL_thread.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace host {

/// The thread alone works on the exchange and the reading, and drops them when they are done with. The
/// flags and the answer are under the mutex until the answer is handed over; from then on the answer is the
/// ticket's alone.
struct TransferThread::Job {
    std::unique_ptr<Exchange> exchange;
    engine::Reading reading;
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
        job_.reset();  // While the thread still holds it, so the answer is freed there.
        curl_multi_wakeup(thread_.multi_.get());
    }

    const engine::Response* poll() override {
        std::unique_lock lock(thread_.mutex_);
        if (waits_) thread_.answered_.wait(lock, [this] { return job_->response.has_value(); });
        return job_->response ? &*job_->response : nullptr;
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
                                                        const HttpOptions& options, engine::Reading reading) {
    auto job = std::make_shared<Job>();
    job->exchange = std::make_unique<Exchange>(address, options);
    job->reading = std::move(reading);
    const std::scoped_lock lock(mutex_);
    jobs_.push_back(job);
    curl_multi_wakeup(multi_.get());
    return std::make_unique<Ticket>(*this, std::move(job), options.holds_up_frames);
}

void TransferThread::run(const std::stop_token& stop) {
    constexpr int longest_sleep_ms = 60'000;  // libcurl shortens it to its next time-out.
    while (!stop.stop_requested()) {
        Answers answers;
        take_orders(answers);
        int running = 0;
        curl_multi_perform(multi_.get(), &running);
        take_answers(answers);
        hand_over(answers);
        curl_multi_poll(multi_.get(), nullptr, 0, longest_sleep_ms, nullptr);
    }
    SDL_TLSCleanup();  // A reading may check a picture, and a damaged one leaves SDL an error to keep here.
}

std::optional<engine::Response> TransferThread::add(Exchange& exchange) {
    const CURLMcode added = curl_multi_add_handle(multi_.get(), exchange.handle());
    if (added == CURLM_OK) return std::nullopt;
    // Nothing would ever end a hop that libcurl did not take, not even its time limit.
    return exchange.fail(std::string("The request could not go out: ") + curl_multi_strerror(added));
}

void TransferThread::take_orders(Answers& answers) {
    Jobs dropped;  // Freed after the lock: an answer may be long.
    {
        const std::scoped_lock lock(mutex_);
        for (const auto& job : jobs_) {
            if (job->abandoned) {
                if (job->exchange) curl_multi_remove_handle(multi_.get(), job->exchange->handle());
            } else if (!std::exchange(job->started, true)) {
                if (auto failed = add(*job->exchange)) answer(job, std::move(*failed), answers);
            }
        }
        for (auto job = jobs_.begin(); job != jobs_.end();) {
            const auto next = std::next(job);
            if ((*job)->abandoned) dropped.splice(dropped.end(), jobs_, job);
            job = next;
        }
    }
}

void TransferThread::take_answers(Answers& answers) {
    const std::scoped_lock lock(mutex_);
    int left = 0;
    while (const CURLMsg* const done = curl_multi_info_read(multi_.get(), &left)) {
        const auto entry = std::ranges::find(jobs_, done->easy_handle, [](const auto& job) {
            return job->exchange ? job->exchange->handle() : nullptr;
        });
        Exchange& exchange = *(*entry)->exchange;
        const CURLcode result = done->data.result;  // The message is gone once the handle is removed.
        curl_multi_remove_handle(multi_.get(), exchange.handle());
        std::optional<engine::Response> response = exchange.finish(result);
        if (!response) response = add(exchange);  // On to the next hop.
        if (response) answer(*entry, std::move(*response), answers);
    }
}

void TransferThread::answer(const std::shared_ptr<Job>& job, engine::Response response, Answers& answers) {
    job->exchange.reset();
    answers.emplace_back(job, std::move(response));
}

void TransferThread::hand_over(Answers& answers) {
    if (answers.empty()) return;

    // Outside the lock, so that the main loop can go on polling while a long answer is read.
    for (auto& [job, response] : answers) {
        if (job->reading) std::exchange(job->reading, {})(response);
    }

    const std::scoped_lock lock(mutex_);
    for (auto& [job, response] : answers) job->response = std::move(response);
    answered_.notify_all();
}

}  // namespace host
