#pragma once

#include "engine/ports/http.hpp"
#include "host/network/http_options.hpp"

namespace host {

class Journal;
class TransferThread;

/// HTTP and HTTPS through libcurl, with certificates verified. Answers are read on the transfer thread.
class CurlHttp final : public engine::Http {
public:
    CurlHttp(HttpOptions options, Journal& journal);
    ~CurlHttp() override;

    std::unique_ptr<engine::Transfer> get(const std::string& address, engine::Reading reading) override;

private:
    HttpOptions options_;
    Journal& journal_;
    std::unique_ptr<TransferThread> thread_;  // From the first real request on.
};

}  // namespace host
