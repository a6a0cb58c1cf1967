// The defaults of the sanitizer runtime in every program of the sanitizer build; ASAN_OPTIONS still wins.
#include <sanitizer/asan_interface.h>

// GCC 12's runtime follows __tls_get_addr to learn each thread's dynamic TLS, and can mistake a block of it
// for an old glibc header. The leak checker's tracer then reads a bogus range and dies at exit, after every
// check has passed. Without the interception the leak checker still runs and still fails a leaking program.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
