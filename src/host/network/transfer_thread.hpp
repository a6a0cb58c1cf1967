#pragma once

#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>

#include "host/network/exchange.hpp"

namespace host {

/// Runs exchanges away from the main loop: even with sockets that never block, loading the trusted
/// certificates takes several frames' time.
class TransferThread {
public:
    TransferThread();
    ~TransferThread();

    std::unique_ptr<engine::Transfer> start(const std::string& address, const HttpOptions& options);

private:
    struct Job;
    class Ticket;

    void run(const std::stop_token& stop);
    void take_orders();
    void hand_over_answers();

    Unique<CURLM, curl_multi_cleanup> multi_;
    std::mutex mutex_;
    std::condition_variable answered_;
    std::list<std::shared_ptr<Job>> jobs_;
    std::jthread thread_;
};

}  // namespace host
