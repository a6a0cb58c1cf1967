#pragma once

#include <functional>

#include "host/graphics/artwork.hpp"
#include "host/graphics/decode_ahead.hpp"

namespace host {

/// A picture that is decoded only when it is about to be drawn.
class PictureArtwork final : public Artwork {
public:
    /// `on_damage` is called, once, if the decoder fails.
    PictureArtwork(engine::Size size, Decoder decoder, std::function<void()> on_damage = {})
        : Artwork(size), decoder_(std::move(decoder)), on_damage_(std::move(on_damage)) {}

    bool is_scalable() const override { return false; }
    Bitmap rasterise(float density) const override;
    Ahead ahead() const override;
    Bitmap take_made_ahead() const override;

    const Decoder& decoder() const { return decoder_; }

    /// Has the pixels made in the background, unless they are at hand.
    void prepare(DecodeAhead& ahead);

private:
    std::shared_ptr<DecodeAhead::Job> pending_job() const;

    Decoder decoder_;
    std::function<void()> on_damage_;
    std::weak_ptr<DecodeAhead::Job> job_;
    mutable bool damaged_ = false;
};

}  // namespace host
