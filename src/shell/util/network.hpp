#pragma once

namespace shell {

/// Always true: only a request can tell, and each reports its own failure.
constexpr bool testNetworkConnection() { return true; }

}  // namespace shell
