#include "bench/BenchScreen.h"

#include <cstdlib>

#include "engine/Frame.h"
#include "engine/ScreenLayout.h"
#include "engine/kvDraw.h"
#include "platform/Window.h"

bool OpenBenchScreen() {
    static int state = 0;  // 0 not tried, 1 open, -1 failed
    if (state != 0) return state == 1;
    state = -1;
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    SelectLayout(*FindLayout("800x600"));
    fullScreen = 1;
    if (!plat::Start() || !plat::CreateMainWindow(windowTitle, 800, 600, true)) return false;
    if (kvDraw::Screen(800, 600, 1) != 1) return false;
    kvDraw::SetPlayfield(playfieldLeft, 0, playfieldLeft + 360, screenHeight);
    state = 1;
    return true;
}
