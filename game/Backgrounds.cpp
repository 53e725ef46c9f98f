#include "game/Backgrounds.h"

#include "engine/ScreenLayout.h"
#include "engine/kvDraw.h"
#include "engine/kvSystem.h"
#include "game/AssetTable.h"
#include "game/GameState.h"
#include "game/Random.h"

PanelRecord backStrip1[panelsPerStrip];
PanelRecord backStrip2[panelsPerStrip];
PanelRecord backStrip3[panelsPerStrip];
LaunchBase launchBase;
StarRecord starTable[starCount];

namespace {

struct StripSpeedBand {
    float from;  // stageProgress range, both ends inclusive
    float to;
    float speed;  // pixels per second
};

// Stage 3's strip speed by stage clock. At a boundary both bands apply.
constexpr StripSpeedBand stage3Bands[] = {
    {0.0f, 500.0f, 140.0f},    {500.0f, 530.0f, 150.0f},  {530.0f, 560.0f, 250.0f},
    {560.0f, 590.0f, 350.0f},  {590.0f, 620.0f, 450.0f},  {620.0f, 650.0f, 550.0f},
    {650.0f, 1000.0f, 650.0f}, {1000.0f, 1150.0f, 300.0f}, {1150.0f, 3.4e38f, 150.0f},
};

constexpr int maxSteps = 2;  // at a band boundary two bands apply

// Every panel is drawn, then put in place and moved by each step in turn;
// the clip discards the panels off the screen.
void ScrollStrip(PanelRecord (&strip)[panelsPerStrip], int image, const float* steps, int stepCount) {
    for (PanelRecord& panel : strip) {
        kvDraw::Put(static_cast<int>(panel.x), static_cast<int>(panel.y), image, 0, 0, 360, 480);
        panel.x = static_cast<float>(playfieldLeft);
        for (int i = 0; i < stepCount; ++i) panel.y += steps[i];
    }
}

void ScrollStripAtSpeed(PanelRecord (&strip)[panelsPerStrip], int image, float speed) {
    const float step = speed * frameDelta;
    ScrollStrip(strip, image, &step, 1);
}

}  // namespace

void ScrollBackStrip1() { ScrollStripAtSpeed(backStrip1, assetHandle[AS_BACK_BBACK1S], 130.0f); }

void ScrollBackStrip2() { ScrollStripAtSpeed(backStrip2, assetHandle[AS_BACK_BBACK2S], 100.0f); }

void ScrollBackStrip3() {
    // The stage clock stands still while the panels move: the bands that
    // apply are found once, and each adds its own step, in table order.
    float steps[maxSteps];
    int stepCount = 0;
    for (const StripSpeedBand& band : stage3Bands) {
        if (stageProgress >= band.from && stageProgress <= band.to && stepCount < maxSteps) {
            steps[stepCount++] = band.speed * frameDelta;
        }
    }
    ScrollStrip(backStrip3, assetHandle[AS_BACK_BBACK3S], steps, stepCount);
}

void ScrollLaunchBase() {
    kvDraw::Put(static_cast<int>(launchBase.x), static_cast<int>(launchBase.y), assetHandle[AS_BACK_KITI01], 0, 0,
                360, 360);
    launchBase.x = static_cast<float>(playfieldLeft);
    if (stageProgress >= 140.0f && stageProgress <= 1000.0f) launchBase.y += 150.0f * frameDelta;
    if (launchBase.y > 650.0f) {
        launchBase.x = -100.0f;
        launchBase.y = 2550.0f;
    }
}

void DrawStarfield(int spread, int base) {
    const int sheet = assetHandle[AS_MYMY];
    for (StarRecord& star : starTable) {
        const int cell = 139 + 3 * star.type;
        kvDraw::Put(static_cast<int>(star.x), static_cast<int>(star.y), sheet, cell, 70, cell + 3, 80);
        star.y += star.vy * frameDelta;
        if (star.y > static_cast<float>(screenHeight)) {
            star.type = DrawRandom() % 7;
            star.x = static_cast<float>(DrawRandom() % 640);
            star.y = static_cast<float>(-(DrawRandom() % 50));
            star.vy = static_cast<float>(base + DrawRandom() % spread);
        }
    }
}
