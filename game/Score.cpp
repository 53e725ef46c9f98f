#include "game/Combat.h"
#include "game/GameState.h"

void AddScore(int points) {
    constexpr int scoreCap = 999999999;
    // Summed wide so that a sum past the cap cannot overflow first.
    const long long sum = static_cast<long long>(score) + points;
    score = sum > scoreCap ? scoreCap : static_cast<int>(sum);
    if (score > hiScore) hiScore = score;
}
