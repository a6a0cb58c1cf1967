/*
 * Stands in for files, pictures, sound, network, cipher and native dialogs with plain containers
 * that a test fills and inspects. Pictures and sounds are looked up through the fake files, so
 * what a test stores or removes there decides what loads. Pictures are reduced to a PNG header
 * that carries their size. Requests, alerts and permission questions stay open until the test
 * answers them.
 */
#include "support/engine/fake_platform.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace support {
namespace {

using namespace std::string_view_literals;
using engine::Directory;
using engine::File;
using engine::Size;

// The `sv` suffix matters: without it the view would end at the first zero byte. The text runs up
// to the header chunk's name, so width and height follow directly.
constexpr std::string_view png_signature = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;
// Two sides of four bytes each: 16 + 8 = 24 bytes.
constexpr std::size_t png_header_size = png_signature.size() + 8;

class FakeTexture final : public engine::Texture {
public:
    explicit FakeTexture(Size size) : size_(size) {}
    Size size() const override { return size_; }

private:
    Size size_;
};

struct FakeSound final : engine::Sound {
    std::string file;
    engine::Milliseconds duration() const override { return 500ms; }
};

/// Reads its answer at once, where the real host does it on its own thread.
class FakeTransfer final : public engine::Transfer {
public:
    FakeTransfer(const FakeHttp& http, std::string url, engine::Reading reading)
        : http_(http), url_(std::move(url)), reading_(std::move(reading)) {}

    const engine::Response* poll() override {
        // Looks again at each poll until some answer fits, which lets a test answer a request
        // already under way. From then on the response is fixed, whatever answers are added or
        // forgotten.
        if (!answer_) {
            answer_ = http_.answer_for(url_);
            // The reading runs before the caller first gets the response. Moving it out of the
            // member also releases what it holds once it has run.
            if (answer_ && reading_) std::exchange(reading_, {})(*answer_);
        }
        return answer_ ? &*answer_ : nullptr;
    }

private:
    // Must outlive the transfer, since polls look up its answers.
    const FakeHttp& http_;
    std::string url_;
    engine::Reading reading_;
    std::optional<engine::Response> answer_;
};

float big_endian(std::string_view bytes) {
    float value = 0;
    // The bytes 0, 0, 1, 64 give 1 * 256 + 64 = 320. Without the step through `unsigned char`,
    // bytes from 128 up would count as negative where `char` is signed.
    for (const char byte : bytes) value = value * 256 + static_cast<float>(static_cast<unsigned char>(byte));
    return value;
}

// Takes the key up to its first zero byte, or whole if it has none: "abc" padded with zeros gives
// "@abc>".
std::string key_suffix(const engine::Cipher::Key& key) {
    return "@" + std::string(key.begin(), std::ranges::find(key, 0)) + ">";
}

template <class Listener, class Answer>
bool answer_newest(engine::TaskList<Listener>& open, const Answer& answer) {
    return open.any_from_newest([&](auto& task) {
        // Marked inactive before the listener is called, so the task is already closed while the
        // listener runs. A task without a listener still counts as answered.
        task.active = false;
        if (task.work) task.work(answer);
        return true;
    });
}

}  // namespace

void FakeLog::uncaught_error(std::string_view message, std::string_view trace, bool handled) {
    // Handled errors are kept here as well; only the counter tells them apart.
    errors.push_back(std::string(message) + "\n" + std::string(trace));
    if (!handled) ++unhandled_errors;
}

std::optional<std::string> FakeFiles::read(const File& file, std::size_t longest) {
    const std::scoped_lock lock(mutex_);
    const Contents& stored = contents(file.directory);
    if (const auto found = stored.find(file.name); found != stored.end()) {
        // A stored file hides the real resource of that name even when it is too long: the answer
        // is then nothing, not the file on disk. A length of exactly `longest` is still accepted.
        return found->second.size() <= longest ? std::optional(found->second) : std::nullopt;
    }
    if (file.directory != Directory::resources) return std::nullopt;

    const std::ifstream real(VELMORA_RESOURCES "/" + file.name, std::ios::binary);
    if (!real) return std::nullopt;
    // The file is read whole before its length is checked. An empty file yields an empty string,
    // not a missing one.
    std::string content = (std::ostringstream{} << real.rdbuf()).str();
    return content.size() <= longest ? std::optional(std::move(content)) : std::nullopt;
}

bool FakeFiles::write(const File& file, std::string_view content) {
    const std::scoped_lock lock(mutex_);
    const auto slash = file.name.rfind('/');
    // The folder must have been made under exactly this name: "a/b/c.txt" needs "a/b", and "a"
    // alone will not do. Names without a slash need no folder.
    if (disk_full || (slash != std::string::npos && !folders.contains(file.name.substr(0, slash))))
        return false;
    contents(file.directory)[file.name] = content;
    return true;
}

void FakeFiles::remove(const File& file) {
    const std::scoped_lock lock(mutex_);
    contents(file.directory).erase(file.name);
}

bool FakeFiles::make_folder(const File& folder) {
    const std::scoped_lock lock(mutex_);
    // Drops trailing slashes, so "a/b/" is kept as "a/b", the form that `write` looks for.
    const std::string name = folder.name.substr(0, folder.name.find_last_not_of('/') + 1);
    // `exists` locks the mutex again through `read`, which is why it is recursive. A file of the
    // same name prevents the folder, while a folder made earlier is still reported on a full disk.
    if (!disk_full && !exists(folder)) folders.insert(name);
    return folders.contains(name);
}

// Hands out a reference into the shared maps, so callers must hold the lock for as long as they
// use it.
FakeFiles::Contents& FakeFiles::contents(Directory directory) {
    if (directory == Directory::documents) return documents;
    return directory == Directory::temporary ? temporary : resources;
}

std::string png_header(int width, int height) {
    std::string header(png_signature);
    for (const int side : {width, height}) {
        // Highest byte first, the order that `big_endian` reads back.
        for (const int shift : {24, 16, 8, 0}) header.push_back(static_cast<char>(side >> shift));
    }
    return header;
}

std::shared_ptr<engine::Texture> FakeGraphics::load_picture(const File& file) {
    const bool is_resource = file.directory == Directory::resources;
    // Resources stay loaded as long as this object, so later changes to their content go
    // unnoticed. Failed loads are not remembered and are tried again.
    if (is_resource && resources_.contains(file.name)) return resources_[file.name];

    const std::string content = files_.read(file).value_or("");
    if (!content.starts_with(png_signature) || content.size() < png_header_size) return nullptr;
    Held* const held = file.directory == Directory::documents ? &documents_[file.name] : nullptr;
    // A document's picture is shared only while its content is unchanged and someone still holds
    // the texture. Otherwise it is decoded again and noted in `decoded`. Pictures in the temporary
    // directory are neither shared nor noted.
    if (held != nullptr && held->content == content) {
        if (auto texture = held->texture.lock()) return texture;
    }

    const std::string_view sides = std::string_view(content).substr(png_signature.size());
    auto texture =
        std::make_shared<FakeTexture>(Size{big_endian(sides.substr(0, 4)), big_endian(sides.substr(4, 4))});
    if (is_resource) resources_[file.name] = texture;
    if (held != nullptr) {
        *held = {texture, content};
        decoded.push_back(file.name);
    }
    return texture;
}

bool FakeGraphics::is_picture(std::string_view content) {
    // Affects this check alone; `load_picture` goes on working.
    if (checks_throw) throw std::runtime_error("no memory to decode into");
    return content.size() >= png_header_size && content.starts_with(png_signature);
}

std::shared_ptr<engine::Texture> FakeGraphics::render_text(std::string_view text,
                                                           const engine::TextStyle& style) {
    Size size;
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        // Forty bytes at size 20 are 400 wide and 25 high. Wrapped at 320 they need two lines, so
        // the texture is 320 wide and 50 high. Width goes by bytes, so a character of several
        // bytes counts more than once.
        const float width = static_cast<float>(line.size()) * style.size / 2;
        const bool wraps = style.wrap_width > 0;
        size.width = wraps ? style.wrap_width : std::max(size.width, width);
        // The minimum of one gives an empty line its height when wrapping.
        size.height += style.size * 1.25F * (wraps ? std::max(std::ceil(width / style.wrap_width), 1.0F) : 1);
    }
    return std::make_shared<FakeTexture>(size);
}

std::shared_ptr<engine::Texture> FakeGraphics::blurred(const engine::Texture& picture, Size kernel) {
    blurs.push_back(kernel);
    return std::make_shared<FakeTexture>(picture.size());
}

bool FakeGraphics::save(const engine::DrawList& /*list*/, engine::Rect area, const File& file) {
    // Writes only the area's size, with fractions cut off. It fails as `write` does, on a full
    // disk or without the folder.
    return files_.write(file, png_header(static_cast<int>(area.width()), static_cast<int>(area.height())));
}

std::shared_ptr<engine::Sound> FakeSpeaker::load(const File& file) {
    if (!files_.exists(file)) return nullptr;
    auto sound = std::make_shared<FakeSound>();
    sound->file = file.name;
    return sound;
}

void FakeSpeaker::play(int channel, const std::shared_ptr<engine::Sound>& sound, int loops) {
    // The sound must come from `load`: the cast throws for one of another type, and null is not
    // allowed.
    const std::string& file = dynamic_cast<const FakeSound&>(*sound).file;
    played.push_back(file);
    // A new play keeps the channel's volume but clears its pause.
    voices[channel] = {file, loops, voices[channel].volume};
}

void FakeHttp::respond(std::string url_part, engine::Response response) {
    // Put in front, because `answer_for` takes the first match. Older answers stay behind it.
    answers_.emplace(answers_.begin(), std::move(url_part), std::move(response));
}

void FakeHttp::answer(std::string url_part, std::string body, int status) {
    respond(std::move(url_part), {.status = status, .body = std::move(body)});
}

void FakeHttp::answer_with_picture(std::string url_part, int width, int height) {
    respond(std::move(url_part),
            {.status = 200, .headers = {{"content-type", "image/png"}}, .body = png_header(width, height)});
}

std::optional<engine::Response> FakeHttp::answer_for(const std::string& url) const {
    for (const auto& [url_part, response] : answers_) {
        if (url.find(url_part) == std::string::npos) continue;
        // Copied, so that the stored answer can serve several URLs, each response carrying the
        // full one requested.
        engine::Response answered = response;
        answered.url = url;
        return answered;
    }
    return std::nullopt;
}

std::unique_ptr<engine::Transfer> FakeHttp::get(const std::string& url, engine::Reading reading) {
    requested.push_back(url);
    return std::make_unique<FakeTransfer>(*this, url, std::move(reading));
}

std::string FakeCipher::encrypt(std::string_view plain, const Key& key) {
    return "<" + std::string(plain) + key_suffix(key);
}

std::optional<std::string> FakeCipher::decrypt(std::string_view base64, const Key& key) {
    const std::string suffix = key_suffix(key);
    // The suffix begins with "@", so it cannot overlap the leading "<" and the length below never
    // goes negative. With key "abc", "<hi@abc>" has 8 - 5 - 1 = 2 characters of plain text.
    // Another key's suffix does not match and gives nothing.
    if (!base64.starts_with('<') || !base64.ends_with(suffix)) return std::nullopt;
    return std::string(base64.substr(1, base64.size() - suffix.size() - 1));
}

bool FakeNativeUi::answer_alert(int button) { return answer_newest(open_alerts_, button); }

bool FakeNativeUi::answer_permission_request(const std::vector<std::string>& granted, bool never_ask_again) {
    return answer_newest(open_requests_, engine::PermissionAnswer{granted, never_ask_again});
}

engine::Request FakeNativeUi::show_alert(engine::Alert alert, engine::Alert::Listener listener) {
    // This record outlasts the answer; the listener goes to the open list, where `answer_alert`
    // finds it.
    alerts.push_back(std::move(alert));
    return open_alerts_.add(std::move(listener));
}

engine::Request FakeNativeUi::request_permission(engine::PermissionRequest request,
                                                 engine::PermissionRequest::Listener listener) {
    permission_requests.push_back(std::move(request));
    return open_requests_.add(std::move(listener));
}

bool FakeNativeUi::open_url(const std::string& url) {
    opened_urls.push_back(url);
    return true;
}

}  // namespace support
