#pragma once

#include <SDL.h>

namespace host {

/// Keeps a part of SDL running. SDL counts, so several hosts can share a process.
class Subsystem {
public:
    explicit Subsystem(Uint32 flag);
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;
    ~Subsystem();

    explicit operator bool() const { return flag_ != 0; }

private:
    Uint32 flag_;
};

/// Silences the standard error while it exists: the drivers that SDL tries in turn each complain there.
class Hush {
public:
    Hush();
    Hush(const Hush&) = delete;
    Hush& operator=(const Hush&) = delete;
    ~Hush();

private:
    int saved_;
};

}  // namespace host
