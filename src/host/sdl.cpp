#include "host/sdl.hpp"

#include <fcntl.h>
#include <unistd.h>

#ifdef __SANITIZE_ADDRESS__
// The graphics drivers keep memory in their globals, which would look leaked once they are unloaded.
extern "C" int dlclose(void* /*library*/) { return 0; }

// SDL opens the desktop's message bus along with a window, and leaves some of that library's memory behind.
// The sound library leaks its decoder's state when an Ogg file ends inside its headers, as a damaged one may.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\nleak:vorbis_info_init"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

namespace host {

Subsystem::Subsystem(Uint32 flag) : flag_(flag) {
    const Hush hush;
    if (SDL_InitSubSystem(flag) != 0) flag_ = 0;
}

Subsystem::~Subsystem() {
    if (flag_ != 0) SDL_QuitSubSystem(flag_);
}

Hush::Hush() : saved_(dup(STDERR_FILENO)) {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0) return;
    if (saved_ >= 0) dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

Hush::~Hush() {
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
}

}  // namespace host
