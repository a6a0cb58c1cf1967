#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ads/core/core_log.hpp"
#include "ads/core/data_file.hpp"
#include "ads/core/settings_document.hpp"
#include "shell/storage/session.hpp"

namespace ads {

/// Keeps the ads settings document in force: the maker's last valid answer, or else the built-in one.
class SettingsSource {
public:
    /// `on_answered` runs at the end of every download, however it went.
    SettingsSource(shell::Context context, const shell::Session& session, DataFile& data,
                   std::function<void()> on_answered);

    std::string download_settings_url;
    bool get_remote_settings_disabled = false;

    /// Nothing before the first load, and where even the built-in document has no list for the store.
    const std::optional<SettingsDocument>& settings() const { return document_; }
    std::string get_settings_version() const { return document_ ? document_->version : "0"; }

    void load_settings();
    bool should_update_settings() const;
    void get_remote_settings();

private:
    std::string query() const;
    void on_remote_settings(const engine::Response& response, engine::Json& answer);
    void take_answer(engine::Json& answer);

    shell::Context context_;
    const shell::Session& session_;
    DataFile& data_;
    std::function<void()> on_answered_;
    shell::DebugLog debug_ = core_log(context_);
    std::optional<SettingsDocument> document_;
    bool cache_is_unreadable_ = false;  // There, but no record: it was cut short, emptied or overwritten.
    engine::Request download_;
};

}  // namespace ads
