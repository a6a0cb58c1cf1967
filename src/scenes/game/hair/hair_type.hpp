#pragma once

namespace scenes {

enum class HairType { curly, loose_curly, straight };

}  // namespace scenes
