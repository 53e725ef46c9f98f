#include "engine/ScreenTransition.h"
#include "engine/kvDraw.h"
#include "engine/kvSystem.h"
#include "game/Random.h"
#include "platform/Display.h"
#include "platform/Surfaces.h"

namespace {

constexpr int snapshotSprite = 1;

// Rows of the previous screen over the new frame: every row that is not a
// multiple of the step, shifted by a random offset that widens as the step
// falls. The rows are blits, so they show only inside the playfield.
void DrawRowShake(int step, int steps) {
    for (int row = 0; row < screenHeight; ++row) {
        if (row % step == 0) continue;
        const int x = DrawRandom() % (2 * (steps - step) + 2) - steps + step - 1;
        kvDraw::PutOpaque(x, row, snapshotSprite, 0, row, screenWidth, row + 1);
    }
}

}  // namespace

int kvDraw::Present() {
    if (screenTransition.step != 0) {
        DrawRowShake(screenTransition.step, screenTransition.steps);
        screenTransition.step += screenTransition.direction;
        if (screenTransition.direction == -1 && screenTransition.step < 1) {
            screenTransition.step = 0;
            screenTransition.direction = 0;
        }
    }
    // The renderer waits for the vertical blank inside the present.
    const int result = plat::PresentSurface(backBuffer, vsyncEnabled == 1);
    if (result == plat::surfaceLost) kvDraw::Restore();
    return result == plat::surfaceDone ? 1 : 0;
}
