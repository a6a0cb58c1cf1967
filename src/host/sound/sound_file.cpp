#include "host/sound/sound_file.hpp"

namespace host {

std::optional<SoundFile> SoundFile::open(const Path& path) {
    SoundFile sound;
    sound.file_.reset(sf_open(path.c_str(), SFM_READ, &sound.info_));
    // An Ogg file that was cut short tells no length, and would keep its channel for good.
    const sf_count_t frames = sound.info_.frames;
    if (!sound.file_ || frames <= 0 || frames == SF_COUNT_MAX) return std::nullopt;
    return sound;
}

engine::Milliseconds SoundFile::duration() const {
    return std::chrono::duration<double>(static_cast<double>(info_.frames) / rate());
}

std::span<float> SoundFile::read(std::span<float> buffer) {
    const sf_count_t frames = sf_readf_float(file_.get(), buffer.data(), std::ssize(buffer) / channels());
    return buffer.first(static_cast<std::size_t>(frames * channels()));
}

}  // namespace host
