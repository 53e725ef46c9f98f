#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    // Every test runs headless; nothing waits for a display or a sound card.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
