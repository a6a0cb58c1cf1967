#pragma once

namespace scenes {

/// The stages of one play, numbered as the catalogue numbers them.
enum class Step { girl_choice = 1, hair, makeup, clothing, background, finale };

}  // namespace scenes
