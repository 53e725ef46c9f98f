// The game's one random generator. Every random event of the game (spawns,
// start cells, stars, debris, the transition's shaken rows) is a draw from
// it, in order, so a seed and the player's input decide a whole run. It is
// the game's alone: the C library's rand stays the libraries' own, and no
// sound, thread or timing draws from this one.
//
// The numbers are those that the GNU C library's random() gives for the same
// seed: an additive-feedback generator of 31 words, r[i] = r[i-3] + r[i-31],
// seeded by the 16807 congruential sequence and 310 discarded draws, each
// draw with its lowest bit dropped. Written here, they are the same on every
// C library.
#pragma once

// Starts the sequence that `seed` names (seed 0 names the same as 1). Until
// the first seeding the sequence is seed 1's.
void SeedRandom(unsigned seed);
// The next number of the sequence, 0 to 2^31 - 1.
int DrawRandom();
