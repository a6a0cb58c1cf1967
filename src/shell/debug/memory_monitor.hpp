#pragma once

#include <string>
#include <string_view>

#include "shell/context.hpp"
#include "shell/debug/performance_output.hpp"

namespace shell {

/// For developers: the heap and the texture memory in use, in megabytes, and the most seen of each.
class MemoryMonitor {
public:
    explicit MemoryMonitor(Context context) : context_(context) {}

    /// A band across the top of the screen, with the frame rate at its right.
    void displayMemUsage(bool remove = false);

    /// Prints one line, and answers it.
    std::string memUsage(std::string_view prefix = {});

    /// Prints that line at every frame.
    void monitorMem(bool remove = false);

    /// Made by the first call, and never removed.
    PerformanceOutput& fps();

private:
    struct Gauge {
        double now = 0;
        double high = 0;

        void read(std::size_t bytes);
    };

    void measure();
    engine::Subscription show(const Gauge& gauge, std::string_view name, float y);

    Context context_;
    Gauge heap_;
    Gauge textures_;
    engine::Owned<engine::Group> band_;
    std::vector<engine::Subscription> band_updates_;
    engine::Subscription monitor_;
    engine::Owned<PerformanceOutput> fps_;
};

}  // namespace shell
