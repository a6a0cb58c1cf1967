#pragma once

#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "host/network/exchange.hpp"

namespace host {

/// Runs exchanges away from the main loop: even with sockets that never block, loading the trusted
/// certificates takes several frames' time. Answers are read and freed here too, for a long one would cost
/// the main loop a frame of its own each time.
class TransferThread {
public:
    TransferThread();
    ~TransferThread();

    std::unique_ptr<engine::Transfer> start(const std::string& address, const HttpOptions& options,
                                            engine::Reading reading);

private:
    struct Job;
    class Ticket;
    using Jobs = std::list<std::shared_ptr<Job>>;
    using Answers = std::vector<std::pair<std::shared_ptr<Job>, engine::Response>>;

    void run(const std::stop_token& stop);
    void take_orders(Answers& answers);
    void take_answers(Answers& answers);
    void hand_over(Answers& answers);

    /// Puts the exchange's hop under way, or answers why it cannot go.
    std::optional<engine::Response> add(Exchange& exchange);
    static void answer(const std::shared_ptr<Job>& job, engine::Response response, Answers& answers);

    Unique<CURLM, curl_multi_cleanup> multi_;
    std::mutex mutex_;
    std::condition_variable answered_;
    Jobs jobs_;  // Each from its start until its ticket is dropped, so that it is freed here.
    std::jthread thread_;
};

}  // namespace host
