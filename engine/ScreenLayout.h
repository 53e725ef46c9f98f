// The six layouts the game is built in. Each program picks one before
// anything runs; the playfield is always 360 pixels wide and 480 high.
#pragma once

struct ScreenLayout {
    const char* name;  // "800x600", "360x600-sysmem", ...
    int width;
    int height;
    int fullScreen;  // 1: the whole screen; 0: a window
    int memoryKind;  // work surfaces: 1 video memory, 2 system memory
};

inline constexpr ScreenLayout screenLayouts[] = {
    {"800x600", 800, 600, 1, 1},
    {"640x480", 640, 480, 1, 1},
    {"360x600", 360, 600, 0, 1},
    {"360x480", 360, 480, 0, 1},
    {"800x600-sysmem", 800, 600, 1, 2},
    {"360x600-sysmem", 360, 600, 0, 2},
};

extern ScreenLayout screenLayout;
extern int playfieldLeft;  // (width - 360) / 2
extern int screenDrop;     // height - 480

void SelectLayout(const ScreenLayout& layout);
// The layout named `name`, or nullptr.
const ScreenLayout* FindLayout(const char* name);
