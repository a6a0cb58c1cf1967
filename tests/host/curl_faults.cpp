#include "curl_faults.hpp"

#include <curl/curl.h>

#include <atomic>

namespace {

constexpr int unlimited = -1;
std::atomic<int> transfers_left = unlimited;  // Taken on the transfer thread.

}  // namespace

// The names that the linker's wrapping gives the real function and its stand-in.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" CURLMcode __real_curl_multi_add_handle(CURLM* multi, CURL* easy);

extern "C" CURLMcode __wrap_curl_multi_add_handle(CURLM* multi, CURL* easy) {
    int left = transfers_left.load();
    while (left != unlimited) {
        if (left == 0) return CURLM_OUT_OF_MEMORY;
        if (transfers_left.compare_exchange_weak(left, left - 1)) break;
    }
    return __real_curl_multi_add_handle(multi, easy);
}
// NOLINTEND(bugprone-reserved-identifier)

namespace support {

TransferRefusal::TransferRefusal(int taken) { transfers_left = taken; }

TransferRefusal::~TransferRefusal() { transfers_left = unlimited; }

}  // namespace support
