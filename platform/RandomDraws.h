// The C library's random generator belongs to the game: the game seeds it
// (with the wall clock's seconds, at start-up and at every stage) and its
// events follow from the draws it takes, in order. A library the platform
// runs on a thread of its own may draw from it too, at no particular moment
// of the game; such a thread draws from a generator of its own instead.
// Platform-private.
#pragma once

namespace plat {

// From now on, the calling thread's draws (rand, in any library) come from
// a generator of its own, never the game's.
void DrawApartOnThisThread();

// Takes `count` draws from the game's generator, as a library that once
// drew them at that moment of the game did.
void SkipGameDraws(int count);

}  // namespace plat
