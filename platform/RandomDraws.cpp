#include "platform/RandomDraws.h"

#include <cstdint>
#include <cstdlib>

namespace plat {
namespace {

thread_local bool drawsApart = false;
thread_local uint32_t apartState = 1;

}  // namespace

void DrawApartOnThisThread() { drawsApart = true; }

void SkipGameDraws(int count) {
    for (int i = 0; i < count; ++i) std::rand();
}

}  // namespace plat

// This definition takes every call of rand in the program, the libraries'
// included (the program's own symbols come before the C library's). The C
// library's rand is its random (the same state, seeded by srand), so the
// game's draws are exactly the C library's; a thread that draws apart gets
// a plain linear congruential sequence of its own.
extern "C" int rand() noexcept {
    if (plat::drawsApart) {
        plat::apartState = plat::apartState * 1103515245u + 12345u;
        return static_cast<int>((plat::apartState >> 1) & RAND_MAX);
    }
    return static_cast<int>(random());
}
