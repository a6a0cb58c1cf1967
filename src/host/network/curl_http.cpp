#include "host/network/curl_http.hpp"

#include <utility>

#include "engine/data/json.hpp"
#include "host/journal/journal.hpp"
#include "host/network/transfer_thread.hpp"
#include "host/network/url.hpp"

namespace host {
namespace {

/// A request that fails without going out. Its empty answer is read at once.
class Refusal final : public engine::Transfer {
public:
    Refusal(const std::string& address, const std::string& reason, const engine::Reading& reading)
        : response_{.network_error = reason, .url = address} {
        if (reading) reading(response_);
    }

    const engine::Response* poll() override { return &response_; }

private:
    engine::Response response_;
};

/// Journals each address that a redirect led to, as the answer comes: only then is it known.
class JournaledTransfer final : public engine::Transfer {
public:
    JournaledTransfer(std::unique_ptr<engine::Transfer> transfer, Journal& journal)
        : transfer_(std::move(transfer)), journal_(journal) {}

    const engine::Response* poll() override {
        const engine::Response* const response = transfer_->poll();
        if (response == nullptr || std::exchange(journaled_, true)) return response;

        const std::string* from = &response->url;
        for (const std::string& to : response->redirects) {
            journal_.record(Journal::Kind::http, to, engine::Json{{"redirected_from", *from}});
            from = &to;
        }
        return response;
    }

private:
    std::unique_ptr<engine::Transfer> transfer_;
    Journal& journal_;
    bool journaled_ = false;
};

}  // namespace

CurlHttp::CurlHttp(HttpOptions options, Journal& journal) : options_(std::move(options)), journal_(journal) {}

CurlHttp::~CurlHttp() = default;

std::unique_ptr<engine::Transfer> CurlHttp::get(const std::string& address, engine::Reading reading) {
    journal_.record(Journal::Kind::http, address);

    const std::string server = url::is_web(address) ? url::host_of(address) : "";
    if (server.empty()) return std::make_unique<Refusal>(address, "Not a web address", reading);
    if (server == "invalid" || server.ends_with(".invalid")) {
        return std::make_unique<Refusal>(address, "No such host: " + server, reading);
    }

    if (!thread_) thread_ = std::make_unique<TransferThread>();
    return std::make_unique<JournaledTransfer>(thread_->start(address, options_, std::move(reading)),
                                               journal_);
}

}  // namespace host
