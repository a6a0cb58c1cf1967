#pragma once

namespace support {

/// While it lives, libcurl takes only so many more transfers, and then refuses each as when it is short of
/// memory. The host tests are linked so that the host's calls to add a transfer come here first.
class TransferRefusal {
public:
    explicit TransferRefusal(int taken);
    TransferRefusal(const TransferRefusal&) = delete;
    TransferRefusal& operator=(const TransferRefusal&) = delete;
    ~TransferRefusal();
};

}  // namespace support
