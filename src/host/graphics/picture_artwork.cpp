/*
 * Gets a picture's pixels from its background job when one is pending, and from the decoder on the
 * spot otherwise. The job is held weakly, and one that is gone or already taken counts as none.
 */
#include "host/graphics/picture_artwork.hpp"

namespace host {

Bitmap PictureArtwork::rasterise(float /*density*/) const {
    if (damaged_) return {};
    const auto job = pending_job();
    Bitmap bitmap = job ? job->take() : decoder_();
    // Once set, this ends later calls at the top, so neither the decoder nor the callback runs
    // again.
    damaged_ = !bitmap;
    if (damaged_ && on_damage_) on_damage_();
    return bitmap;
}

// A failure is left for the first draw to report.
Artwork::Ahead PictureArtwork::ahead() const {
    const auto job = pending_job();
    if (!job) return Ahead::none;
    if (!job->is_done()) return Ahead::making;
    return job->has_pixels() ? Ahead::made : Ahead::none;
}

Bitmap PictureArtwork::take_made_ahead() const {
    const auto job = pending_job();
    return job ? job->take() : Bitmap();
}

void PictureArtwork::prepare(DecodeAhead& ahead) {
    if (damaged_ || is_uploaded()) return;
    if (const auto job = pending_job()) {
        job->renew();
    } else {
        job_ = ahead.start(decoder_,
                           static_cast<std::size_t>(size().width * size().height) * Bitmap::bytes_per_pixel);
    }
}

std::shared_ptr<DecodeAhead::Job> PictureArtwork::pending_job() const {
    auto job = job_.lock();
    return job && !job->is_taken() ? job : nullptr;
}

}  // namespace host
