#pragma once

#include <string>

#include "shell/debug/debug_log.hpp"

namespace shell {

struct gotStoragePermissionEvent {
    std::string status = "approved";
};

/// Android's permission to write to the external storage.
class StoragePermission {
public:
    explicit StoragePermission(Context context) : context_(context), debug_(context, "LIB_PERMISSIONS") {}

    /// True when no request is needed. Otherwise it asks the user, and a grant is announced later.
    bool check_storage();

private:
    Context context_;
    DebugLog debug_;
    engine::Request request_;
};

}  // namespace shell
