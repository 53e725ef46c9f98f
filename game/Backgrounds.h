// The stages' scrolling background strips, stage 1's launch base and the
// ending's star field.
#pragma once

struct PanelRecord {
    float x;
    float y;
    int spare[3];
};

struct LaunchBase {
    float x;
    float y;
};

struct StarRecord {
    int type;  // which of the seven star cells
    float x;
    float y;
    float vx;  // always 0
    float vy;  // pixels per second
};

constexpr int panelsPerStrip = 5000;
constexpr int starCount = 100;

extern PanelRecord backStrip1[panelsPerStrip];
extern PanelRecord backStrip2[panelsPerStrip];
extern PanelRecord backStrip3[panelsPerStrip];
extern LaunchBase launchBase;
extern StarRecord starTable[starCount];

// One call a frame each, by the stage that shows it.
void ScrollBackStrip1();
void ScrollBackStrip2();
void ScrollBackStrip3();
void ScrollLaunchBase();
// The ending's falling stars; a star that leaves the bottom restarts above
// the screen at base + DrawRandom() % spread pixels per second.
void DrawStarfield(int spread, int base);
