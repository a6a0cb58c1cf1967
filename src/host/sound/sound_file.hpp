#pragma once

#include <sndfile.h>

#include <optional>
#include <span>

#include "engine/time/clock.hpp"
#include "host/files/disk.hpp"
#include "host/unique.hpp"

namespace host {

/// An open sound file, decoded as it is read.
class SoundFile {
public:
    /// None when the file is missing, damaged or empty.
    static std::optional<SoundFile> open(const Path& path);

    int rate() const { return info_.samplerate; }
    int channels() const { return info_.channels; }
    engine::Milliseconds duration() const;

    /// Fills the start of `buffer` with whole frames and answers that part: empty at the end.
    std::span<float> read(std::span<float> buffer);
    void rewind() { sf_seek(file_.get(), 0, SEEK_SET); }

private:
    SF_INFO info_{};
    Unique<SNDFILE, sf_close> file_;
};

}  // namespace host
