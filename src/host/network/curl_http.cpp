/*
 * Gives the caller a transfer to poll for each address asked. The address rule is consulted first:
 * a refused address is journaled with its reason and answered on the spot, and one that passes is
 * journaled and handed to the transfer thread. The thread's transfer comes back wrapped, so that
 * the addresses of its redirects reach the journal as well, at the first poll that sees the
 * answer.
 */
#include "host/network/curl_http.hpp"

#include <utility>

#include "engine/data/json.hpp"
#include "host/journal/journal.hpp"
#include "host/network/address_rule.hpp"
#include "host/network/transfer_thread.hpp"

namespace host {
namespace {

/// A request that fails without going out. Its empty answer is read at once.
class Refusal final : public engine::Transfer {
public:
    // The reading runs inside the constructor, on the thread that called get() and before that
    // caller holds the transfer. An empty reading is skipped.
    Refusal(const std::string& address, const std::string& reason, const engine::Reading& reading)
        : response_{.network_error = reason, .url = address} {
        if (reading) reading(response_);
    }

    const engine::Response* poll() override { return &response_; }

private:
    engine::Response response_;
};

/// Journals each address that a redirect led to, or would have led to, as the answer comes: only then is it
/// known.
class JournaledTransfer final : public engine::Transfer {
public:
    JournaledTransfer(std::unique_ptr<engine::Transfer> transfer, Journal& journal)
        : transfer_(std::move(transfer)), journal_(journal) {}

    const engine::Response* poll() override {
        const engine::Response* const response = transfer_->poll();
        // The null check comes first, so the flag is set only by a poll that has the answer. Later
        // polls return the same answer and journal nothing.
        if (response == nullptr || std::exchange(journaled_, true)) return response;

        // The source trails one hop behind. A request for A that went through B to C enters B as
        // redirected from A and C as from B, and a refused D is then entered as from C.
        const std::string* from = &response->url;
        for (const std::string& to : response->redirects) {
            journal_.record(Journal::Kind::http, to, engine::Json{{"redirected_from", *from}});
            from = &to;
        }
        if (const auto& refused = response->refused_redirect) {
            journal_.record(Journal::Kind::http, refused->to,
                            engine::Json{{"redirected_from", *from}, {"refused", refused->reason}});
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
    if (auto refused = AddressRule::refusal(address)) {
        journal_.record(Journal::Kind::http, address, engine::Json{{"refused", *refused}});
        return std::make_unique<Refusal>(address, "The address was refused: " + *refused, reading);
    }
    journal_.record(Journal::Kind::http, address);

    if (!thread_) thread_ = std::make_unique<TransferThread>();
    return std::make_unique<JournaledTransfer>(thread_->start(address, options_, std::move(reading)),
                                               journal_);
}

}  // namespace host
