#include "host/network/curl_http.hpp"

#include <utility>

#include "engine/data/json.hpp"
#include "host/journal/journal.hpp"
#include "host/network/transfer_thread.hpp"
#include "host/network/url.hpp"

namespace host {
namespace {

/// A request that fails without going out.
class Refusal final : public engine::Transfer {
public:
    Refusal(const std::string& address, const std::string& reason)
        : response_(engine::Response{.network_error = reason, .url = address}) {}

    std::optional<engine::Response> poll() override { return std::exchange(response_, std::nullopt); }

private:
    std::optional<engine::Response> response_;
};

/// Journals each address that a redirect led to, as the answer comes: only then is it known.
class JournaledTransfer final : public engine::Transfer {
public:
    JournaledTransfer(std::unique_ptr<engine::Transfer> transfer, Journal& journal)
        : transfer_(std::move(transfer)), journal_(journal) {}

    std::optional<engine::Response> poll() override {
        auto response = transfer_->poll();
        if (!response) return response;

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
};

}  // namespace

CurlHttp::CurlHttp(HttpOptions options, Journal& journal) : options_(std::move(options)), journal_(journal) {}

CurlHttp::~CurlHttp() = default;

std::unique_ptr<engine::Transfer> CurlHttp::get(const std::string& address) {
    journal_.record(Journal::Kind::http, address);

    const std::string server = url::is_web(address) ? url::host_of(address) : "";
    if (server.empty()) return std::make_unique<Refusal>(address, "Not a web address");
    if (server == "invalid" || server.ends_with(".invalid")) {
        return std::make_unique<Refusal>(address, "No such host: " + server);
    }

    if (!thread_) thread_ = std::make_unique<TransferThread>();
    return std::make_unique<JournaledTransfer>(thread_->start(address, options_), journal_);
}

}  // namespace host
