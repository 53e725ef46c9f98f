// Built only into the sanitizer programs (VOLTERN_SANITIZE), linked straight
// into each of them so the hook below is always there, also when a program is
// run by hand.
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
