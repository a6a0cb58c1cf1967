#include <cstdlib>
#include <new>

#include "support/scenes/scenes_rig.hpp"

namespace {

thread_local std::size_t allocations = 0;

}  // namespace

// These count for the whole test program.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* const memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
    ++allocations;
    return std::malloc(size);
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t /*size*/) noexcept { std::free(memory); }

namespace scenes {
namespace {

/// Long enough for several blinks, or wobbles of the start button.
std::size_t allocations_while_idle(support::ScenesRig& rig) {
    const auto idle = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            rig.frame();
            if (frame % 5 == 0) rig.engine.display.draw();
        }
    };
    idle(600);  // What was set off runs out, and the lists reach their size.
    const std::size_t before = allocations;
    idle(1200);
    return allocations - before;
}

TEST(AnIdleFrame, AllocatesNothing) {
    support::ScenesRig rig;
    ASSERT_GT(allocations, 0);
    EXPECT_EQ(allocations_while_idle(rig), 0) << "in the menu";

    rig.play_to(Step::hair);
    for (int stage = 2; stage <= 6; ++stage) {
        EXPECT_EQ(allocations_while_idle(rig), 0) << "in stage " << stage;
        rig.next_step();
    }
}

}  // namespace
}  // namespace scenes
