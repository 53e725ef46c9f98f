#include "game/Ending.h"

#include "engine/Frame.h"
#include "engine/ScreenLayout.h"
#include "engine/ScreenTransition.h"
#include "engine/kvDraw.h"
#include "engine/kvSystem.h"
#include "game/AssetTable.h"
#include "game/Backgrounds.h"
#include "game/Bombs.h"
#include "game/Combat.h"
#include "game/GameState.h"
#include "game/Hud.h"
#include "game/PlayerShip.h"
#include "game/PlayerWeapons.h"
#include "platform/Clock.h"
#include "platform/Messages.h"

int rankingTable[rankingRowCount];

namespace {

constexpr float endingRate = 18.0f;  // clock units per second
constexpr float endingLength = 1101.0f;

constexpr int fixedRanking[rankingRowCount] = {100000000, 70000000, 30000000, 20000000, 1000000, 700000, 50000};

constexpr const char* creditLines[creditLineCount] = {
    "VOLTERN  -  THE STAFF",
    "PROGRAM ......... THE VOLTERN TEAM",
    "GRAPHICS ........ THE VOLTERN TEAM",
    "SOUND ........... THE VOLTERN TEAM",
    "TEST PLAY ....... EVERYONE WHO HELPED",
    "SPECIAL THANKS .. ALL OUR PLAYERS",
    "THANK YOU FOR PLAYING!",
};

constexpr int LineLength(const char* text) {
    int length = 0;
    while (text[length] != '\0') ++length;
    return length;
}

constexpr bool CreditLinesFit() {
    for (const char* line : creditLines) {
        if (LineLength(line) > creditLineLimit) return false;
    }
    return true;
}

static_assert(CreditLinesFit(), "a credit line is longer than the text line allows");

// The ship flies free: no enemy exists, so nothing can hit it.
void RunFlight(int) {
    DrawBombs(0);
    DrawPlayerShots();
    UpdateSideBeam();
    UpdatePlayerShip();
    DrawHud();
    kvDraw::Put(playfieldLeft + 30, 100, assetHandle[AS_MYGOODN], 0, 0, 300, 100);
    MovePlayer();
    ResolveCombat();
    UpdateBombs(0);
}

void RunRankingBoard(int) { DrawRankingBoard(); }

// White on dark blue, one line under the other, from y 180 in every layout.
void DrawCredits(int) {
    for (int k = 0; k < creditLineCount; ++k) kvDraw::PutText(playfieldLeft + 60, 180 + 20 * k, creditLines[k]);
}

void DrawClosingPicture(int asset) {
    kvDraw::Put(playfieldLeft, screenDrop, assetHandle[asset], 0, 0, 360, 480);
}

// Closed windows of the ending's clock; a value between two windows (300.5)
// shows nothing but the stars.
struct EndingPhase {
    float from;
    float to;
    void (*run)(int);
    int asset;  // the picture, for the picture phases
};

constexpr EndingPhase endingPhases[] = {
    {0.0f, 300.0f, RunFlight, 0},
    {301.0f, 500.0f, RunRankingBoard, 0},
    {501.0f, 700.0f, DrawCredits, 0},
    {701.0f, 900.0f, DrawClosingPicture, AS_QNCG1},
    {901.0f, 1100.0f, DrawClosingPicture, AS_QNCG2},
};

// The song keeps playing over the start screen until a stage starts its own.
void ReturnToStartScreen() {
    ResetStage();
    ResetAllPools();
    ResetGame();
    SwitchSceneWithTransition(1, 60);
}

// The large digit cell of the score sheet.
void PutLargeDigit(int x, int y, int digit) {
    kvDraw::Put(x, y, assetHandle[AS_SUJI09_2], 20 * digit, 0, 20 * digit + 20, 25);
}

}  // namespace

void EndingScene() {
    if (sceneChanged == 1) stageProgress = 0.0f;
    AdvanceMusic("MIDI/VOLTERN2.MID");
    kvDraw::Clear();
    stageProgress += endingRate * frameDelta;
    DrawStarfield(80, 80);
    for (const EndingPhase& phase : endingPhases) {
        if (stageProgress >= phase.from && stageProgress <= phase.to) phase.run(phase.asset);
    }
    kvSystem::SetVSync(1);
    kvDraw::Present();
    plat::Sleep(10);

    // The two exits are independent: in a frame that has both, the resets
    // and the switch run twice, to the same effect.
    if (stageProgress >= endingLength) ReturnToStartScreen();
    if (lastKey == plat::vkSpace) ReturnToStartScreen();
}

void DrawRankingBoard() {
    for (int i = 0; i < rankingRowCount; ++i) rankingTable[i] = fixedRanking[i];
    for (int i = 0; i < rankingRowCount; ++i) {
        if (hiScore >= rankingTable[i] || score >= rankingTable[i]) {
            rankingTable[i] = hiScore;
            break;
        }
    }

    // The title is 40 pixels wider than the playfield; its edges are clipped.
    kvDraw::Put(playfieldLeft - 20, screenDrop / 2 + 40, assetHandle[AS_RANKING1], 0, 0, 400, 100);
    for (int k = 0; k < rankingRowCount; ++k) {
        const int y = screenDrop / 2 + 165 + 40 * k;
        PutLargeDigit(playfieldLeft + 10, y, k + 1);
        char digits[formatBufferSize];
        kvSystem::Format(digits, "%09d", rankingTable[k]);
        for (int j = 0; j < 9; ++j) PutLargeDigit(playfieldLeft + 90 + 20 * j, y, digits[j] - '0');
    }
}
