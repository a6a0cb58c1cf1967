#pragma once

#include "scenes/game/hair/hair_tool.hpp"

namespace scenes {

/// The three tools that give locks another hair type. They share one sound.
class Iron final : public HairTool {
public:
    explicit Iron(const Salon& salon);
    void pick() override;

    Iron& set_to(HairType type) {
        type_ = type;
        return *this;
    }

private:
    void on_curl_touch(Strand& strand, const engine::Touch& touch);

    SoundGate sizzle_;
    HairType type_ = HairType::curly;
};

}  // namespace scenes
