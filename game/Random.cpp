#include "game/Random.h"

#include <array>
#include <cstdint>

namespace {

constexpr int degree = 31;      // words of state
constexpr int separation = 3;   // the front word runs this far ahead of the rear
constexpr int warmUpDraws = 310;

struct RandomState {
    std::array<uint32_t, degree> words;
    int front;
    int rear;
};

constexpr int Advance(RandomState& state) {
    const uint32_t sum = state.words[state.front] + state.words[state.rear];
    state.words[state.front] = sum;
    state.front = state.front + 1 == degree ? 0 : state.front + 1;
    state.rear = state.rear + 1 == degree ? 0 : state.rear + 1;
    return static_cast<int>(sum >> 1);
}

constexpr RandomState StateOfSeed(unsigned seed) {
    RandomState state{};
    if (seed == 0) seed = 1;
    // The congruential sequence works on the seed as a signed 32-bit word,
    // as the C library's does: seeds above 2^31 start it from a negative one.
    int32_t word = static_cast<int32_t>(seed);
    state.words[0] = seed;
    for (int i = 1; i < degree; ++i) {
        // word x 16807 mod (2^31 - 1), without overflowing 32 bits.
        const int32_t high = word / 127773;
        const int32_t low = word % 127773;
        word = 16807 * low - 2836 * high;
        if (word < 0) word += 2147483647;
        state.words[i] = static_cast<uint32_t>(word);
    }
    state.front = separation;
    state.rear = 0;
    for (int i = 0; i < warmUpDraws; ++i) Advance(state);
    return state;
}

RandomState gameRandom = StateOfSeed(1);

}  // namespace

void SeedRandom(unsigned seed) { gameRandom = StateOfSeed(seed); }

int DrawRandom() { return Advance(gameRandom); }
