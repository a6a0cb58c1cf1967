#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "engine/core/task_list.hpp"
#include "engine/ports/platform.hpp"

/// Every port of the engine, in memory, with its state open to the test.
namespace support {

struct FakeSystem final : engine::System {
    static constexpr engine::EpochSeconds first_start = 1'800'000'000;

    engine::SystemInfo device{.app_version_string = "1.39.0", .build = "2026.1"};
    double now = first_start;
    std::vector<std::string> permissions;

    const engine::SystemInfo& info() const override { return device; }
    engine::EpochSeconds epoch_seconds() const override {
        return static_cast<engine::EpochSeconds>(now + 1e-3);
    }
    int utc_offset() const override { return 3600; }
    std::size_t heap_bytes() const override { return 2'048'000; }
    std::vector<std::string> granted_permissions() const override { return permissions; }
};

struct FakeLog final : engine::Log {
    std::vector<std::string> lines;
    std::vector<std::string> missing_files;
    std::vector<std::string> errors;  ///< Each message, with its trace on the following lines.
    int unhandled_errors = 0;

    void print(std::string_view line) override { lines.emplace_back(line); }
    void missing(const engine::File& file) override { missing_files.push_back(file.name); }
    void uncaught_error(std::string_view message, std::string_view trace, bool handled) override;
};

/// Resources are the real, rendered ones, unless the test puts others in their place. Any thread may call
/// the port; the test reads and changes the contents between frames.
struct FakeFiles final : engine::Files {
    using Contents = std::map<std::string, std::string>;

    Contents documents;
    Contents temporary;
    Contents resources;
    std::set<std::string> folders;
    bool disk_full = false;

    using engine::Files::read;

    bool exists(const engine::File& file) override { return read(file).has_value(); }
    std::optional<std::string> read(const engine::File& file, std::size_t longest) override;
    bool write(const engine::File& file, std::string_view content) override;
    void remove(const engine::File& file) override;
    bool make_folder(const engine::File& folder) override;

private:
    Contents& contents(engine::Directory directory);

    std::recursive_mutex mutex_;
};

/// The start of a PNG file: all that `FakeGraphics` reads of one.
std::string png_header(int width, int height);

/// Knows how large pictures are and draws nothing. A character is half as wide as its font's size.
struct FakeGraphics final : engine::Graphics {
    explicit FakeGraphics(FakeFiles& files) : files_(files) {}

    std::vector<engine::Size> blurs;
    std::vector<std::string> decoded;  ///< The names of the documents' pictures, at each decoding.
    bool checks_throw = false;         ///< Whether `is_picture` throws.

    std::shared_ptr<engine::Texture> load_picture(const engine::File& file) override;
    bool is_picture(std::string_view content) override;
    std::shared_ptr<engine::Texture> render_text(std::string_view text,
                                                 const engine::TextStyle& style) override;
    std::shared_ptr<engine::Texture> blurred(const engine::Texture& picture, engine::Size kernel) override;
    bool save(const engine::DrawList& list, engine::Rect area, const engine::File& file) override;
    std::size_t texture_bytes() const override { return 3'000'000; }
    int max_texture_size() const override { return 4096; }

    /// Whether a picture of the resources has been asked for, in either size, drawn or not.
    bool has_loaded(const std::string& name) const {
        const auto dot = name.rfind('.');
        return resources_.contains(name) ||
               resources_.contains(name.substr(0, dot) + "-hd" + name.substr(dot));
    }

private:
    struct Held {
        std::weak_ptr<engine::Texture> texture;
        std::string content;
    };

    FakeFiles& files_;
    std::map<std::string, std::shared_ptr<engine::Texture>> resources_;
    std::map<std::string, Held> documents_;
};

/// Every sound that exists lasts half a second.
struct FakeSpeaker final : engine::Speaker {
    struct Voice {
        std::string file;  ///< Of the last play; empty after a stop.
        int loops = 0;
        float volume = 1;
        bool paused = false;
    };

    explicit FakeSpeaker(FakeFiles& files) : files_(files) {}

    std::vector<std::string> played;
    std::map<int, Voice> voices;
    bool ambient = false;

    std::shared_ptr<engine::Sound> load(const engine::File& file) override;
    void play(int channel, const std::shared_ptr<engine::Sound>& sound, int loops) override;
    void stop(int channel) override { voices[channel].file.clear(); }
    void set_paused(int channel, bool paused) override { voices[channel].paused = paused; }
    void set_volume(int channel, float volume) override { voices[channel].volume = volume; }
    bool set_ambient_mix_mode() override { return ambient = true; }

private:
    FakeFiles& files_;
};

/// A request waits until the test gives an answer for a part of its URL. The newest answer that fits
/// holds, for waiting requests and later ones alike.
struct FakeHttp final : engine::Http {
    std::vector<std::string> requested;

    void respond(std::string url_part, engine::Response response);
    void answer(std::string url_part, std::string body, int status = 200);
    void answer_with_picture(std::string url_part, int width = 64, int height = 64);
    void fail(std::string url_part) { respond(std::move(url_part), {.network_error = "Could not connect"}); }
    void forget_answers() { answers_.clear(); }

    std::optional<engine::Response> answer_for(const std::string& url) const;
    std::unique_ptr<engine::Transfer> get(const std::string& url, engine::Reading reading) override;

private:
    std::vector<std::pair<std::string, engine::Response>> answers_;
};

/// Lets a test read what went in: the cipher text is "<plain@key>".
struct FakeCipher final : engine::Cipher {
    std::string encrypt(std::string_view plain, const Key& key) override;
    std::optional<std::string> decrypt(std::string_view base64, const Key& key) override;
};

struct FakeNativeUi final : engine::NativeUi {
    std::vector<engine::Alert> alerts;  ///< All that were ever shown.
    std::vector<engine::PermissionRequest> permission_requests;
    std::vector<std::string> opened_urls;
    std::vector<engine::Mail> mails;
    std::vector<std::string> system_ui_modes;
    std::vector<int> badges;
    bool status_bar_hidden = false;

    /// Each answers the newest open one, and tells whether there was one.
    bool answer_alert(int button);
    bool answer_permission_request(const std::vector<std::string>& granted, bool never_ask_again = false);
    std::size_t open_alert_count() const { return open_alerts_.size(); }

    engine::Request show_alert(engine::Alert alert, engine::Alert::Listener listener) override;
    engine::Request request_permission(engine::PermissionRequest request,
                                       engine::PermissionRequest::Listener listener) override;
    bool open_url(const std::string& url) override;
    void compose_mail(const engine::Mail& mail) override { mails.push_back(mail); }
    void hide_status_bar() override { status_bar_hidden = true; }
    void set_android_system_ui_visibility(std::string_view mode) override {
        system_ui_modes.emplace_back(mode);
    }
    void set_app_icon_badge(int number) override { badges.push_back(number); }

private:
    engine::TaskList<engine::Alert::Listener> open_alerts_;
    engine::TaskList<engine::PermissionRequest::Listener> open_requests_;
};

struct FakePlatform {
    FakeSystem system;
    FakeLog log;
    FakeFiles files;
    FakeGraphics graphics{files};
    FakeSpeaker speaker{files};
    FakeHttp http;
    FakeCipher cipher;
    FakeNativeUi native;

    engine::Platform ports() { return {system, log, files, graphics, speaker, http, cipher, native}; }
};

}  // namespace support
