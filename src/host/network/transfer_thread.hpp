#pragma once

#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>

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

    void run(const std::stop_token& stop);
    void take_orders();
    void hand_over_answers();

    Unique<CURLM, curl_multi_cleanup> multi_;
    std::mutex mutex_;
    std::condition_variable answered_;
    Jobs jobs_;  // Each from its start until its ticket is dropped, so that it is freed here.
    std::jthread thread_;
};

}  // namespace host
