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
    /// Once the `uh` hours of a cached document have passed since the last answer; at once while the
    /// document in force is the built-in one, for a cache that gives no valid document is no answer.
    bool should_update_settings() const;
    void get_remote_settings();

private:
    std::string query() const;
    static engine::Json keepable_answer(engine::Json answer);
    void on_remote_settings(const engine::Response& response, engine::Json& answer);
    void take_answer(engine::Json& answer);

    shell::Context context_;
    const shell::Session& session_;
    DataFile& data_;
    std::function<void()> on_answered_;
    shell::DebugLog debug_ = core_log(context_);
    std::optional<SettingsDocument> document_;
    bool is_cached_ = false;  // The document in force is the cache's: only then does the stamp hold.
    engine::Request download_;
};

}  // namespace ads
