#include "engine/ScreenLayout.h"

#include <cstring>

ScreenLayout screenLayout = screenLayouts[2];
int playfieldLeft = (screenLayouts[2].width - 360) / 2;
int screenDrop = screenLayouts[2].height - 480;

void SelectLayout(const ScreenLayout& layout) {
    screenLayout = layout;
    playfieldLeft = (layout.width - 360) / 2;
    screenDrop = layout.height - 480;
}

const ScreenLayout* FindLayout(const char* name) {
    for (const ScreenLayout& layout : screenLayouts) {
        if (std::strcmp(layout.name, name) == 0) return &layout;
    }
    return nullptr;
}
