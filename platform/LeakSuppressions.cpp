// Built only into the sanitizer programs (VOLTERN_SANITIZE), linked straight
// into each of them so the hooks below are always there, also when a program
// is run by hand.
//
// LeakSanitizer asks this function for suppressions before it reports. We list
// only leaks of system libraries that we cannot free, each by its library's
// object name; our own code is never suppressed, so a leak of ours still
// fails the run.
//   libdbus-1.so  on a real display SDL_Init opens a D-Bus connection, and
//                 D-Bus keeps a read buffer of it until the process ends.

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

// The sanitizer runtime's own defaults, below anything ASAN_OPTIONS sets.
//   intercept_tls_get_addr=0  the runtime of our compiler (GCC 12) takes a
//       dynamic thread-local block that happens to start 16 bytes into a page
//       for the header of a glibc older than 2.25 and reads a bogus range from
//       before it; the leak checker's tracer then crashes scanning it ("Tracer
//       caught signal 11", exit 134 with abort_on_error) and no leak check is
//       made at all. On a real display the OpenGL driver's threads make such
//       blocks often. Our own code has no dynamic thread-local storage, so the
//       leak check loses nothing of ours.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
