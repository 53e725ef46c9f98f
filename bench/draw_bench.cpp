// The drawing hot path at 800x600: a heavy frame through kvDraw (clear, a
// 360x480 background, 800 keyed cells of 16x16 to 40x40, 100 keyed cells of
// 80x80, the rows of a running transition, the present to the dummy video
// driver), and the same background and cells drawn once with kvDraw::Put and
// once with SDL's own colour-keyed SDL_BlitSurface on the same surfaces.
// Time per iteration is time per frame.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <iterator>

#include "bench/BenchScreen.h"
#include "engine/ScreenLayout.h"
#include "engine/ScreenTransition.h"
#include "engine/kvDraw.h"
#include "game/AssetList.h"
#include "game/Random.h"
#include "platform/BlitReference.h"
#include "platform/KeyedCopy.h"
#include "platform/Surfaces.h"

namespace {

constexpr int playLeft = 220;
constexpr int playRight = 580;
constexpr int smallCellCount = 800;
constexpr int bigCellCount = 100;
constexpr int cellCount = smallCellCount + bigCellCount;

struct Sheet {
    AssetId asset;
    int cell;  // side of its square cells
    int cells;  // cells in its one row
};

// Sheets of keyed cells, as the game draws them.
constexpr Sheet smallSheets[] = {
    {AS_VAL16241, 16, 24}, {AS_VAL20241, 20, 24}, {AS_VALL20, 20, 1},  {AS_KYR2, 20, 1},
    {AS_VALL301, 30, 1},   {AS_COIN1, 30, 1},     {AS_KYR5, 40, 1},    {AS_VAL402, 40, 5},
};
constexpr Sheet bigSheets[] = {
    {AS_ZAKU_SZAK3, 80, 1}, {AS_ZAKU_SZAK4, 80, 1}, {AS_ZAKU_SZAK5, 80, 1}, {AS_ZAKU_SZAK6, 80, 1},
};

struct Cell {
    int x, y;
    SpriteHandle sprite;
    int left, top, right, bottom;
};

Cell cells[cellCount];
SpriteHandle background = 0;
bool ready = false;
bool failed = false;

SpriteHandle Load(AssetId asset) { return kvDraw::LoadObject(assetList[asset].path, 1); }

Cell PlaceCell(const Sheet& sheet, SpriteHandle sprite) {
    const int column = DrawRandom() % sheet.cells;
    // Some cells stick out of the playfield and are cut.
    const int x = playLeft - sheet.cell / 2 + DrawRandom() % (playRight - playLeft);
    const int y = -sheet.cell / 2 + DrawRandom() % 600;
    return Cell{x, y, sprite, column * sheet.cell, 0, (column + 1) * sheet.cell, sheet.cell};
}

bool SetUp() {
    if (ready || failed) return ready;
    failed = true;
    if (!OpenBenchScreen()) return false;
    background = Load(AS_BACK_BBACK1S);
    SpriteHandle smallSprites[std::size(smallSheets)];
    SpriteHandle bigSprites[std::size(bigSheets)];
    for (size_t i = 0; i < std::size(smallSheets); ++i) smallSprites[i] = Load(smallSheets[i].asset);
    for (size_t i = 0; i < std::size(bigSheets); ++i) bigSprites[i] = Load(bigSheets[i].asset);
    SeedRandom(1);
    for (int i = 0; i < smallCellCount; ++i) {
        const int sheet = DrawRandom() % static_cast<int>(std::size(smallSheets));
        cells[i] = PlaceCell(smallSheets[sheet], smallSprites[sheet]);
    }
    for (int i = smallCellCount; i < cellCount; ++i) {
        const int sheet = DrawRandom() % static_cast<int>(std::size(bigSheets));
        cells[i] = PlaceCell(bigSheets[sheet], bigSprites[sheet]);
    }
    for (const Cell& cell : cells) {
        if (cell.sprite == 0) return false;
    }
    // The snapshot the transition rows come from.
    kvDraw::Put(playLeft, 120, background, 0, 0, 360, 480);
    kvDraw::Grab(1, 0, 0, 800, 600);
    plat::SetReferenceClip(backBuffer, playLeft, 0, playRight, 600);
    ready = background != 0;
    failed = !ready;
    return ready;
}

void DrawCellsWithPut() {
    kvDraw::Put(playLeft, 120, background, 0, 0, 360, 480);
    for (const Cell& cell : cells) {
        kvDraw::Put(cell.x, cell.y, cell.sprite, cell.left, cell.top, cell.right, cell.bottom);
    }
}

void DrawCellsWithSdl() {
    plat::ReferenceKeyedBlit(backBuffer, playLeft, 120, spriteTable[background].surface, 0, 0, 360, 480);
    for (const Cell& cell : cells) {
        plat::ReferenceKeyedBlit(backBuffer, cell.x, cell.y, spriteTable[cell.sprite].surface, cell.left, cell.top,
                                 cell.right, cell.bottom);
    }
}

uint64_t BackBufferSum() {
    uint64_t sum = 0;
    for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < 800; ++x) sum = sum * 31 + plat::ReadPixel(backBuffer, x, y);
    }
    return sum;
}

// Both ways must draw the same picture, or the comparison means nothing.
bool SameResult() {
    kvDraw::Clear();
    DrawCellsWithPut();
    const uint64_t put = BackBufferSum();
    kvDraw::Clear();
    DrawCellsWithSdl();
    return put == BackBufferSum();
}

void HeavyFrame(benchmark::State& state) {
    if (!SetUp()) {
        state.SkipWithError("no display or no assets");
        return;
    }
    for (auto _ : state) {
        kvDraw::Clear();
        DrawCellsWithPut();
        // A transition of as many steps as rows: every row but the first is drawn.
        screenTransition = ScreenTransition{3, 600, -1, 600};
        kvDraw::Present();
    }
    state.SetLabel(plat::CopyPathName(plat::KeyedCopyPath()));
}

void KeyedCellsKvDrawPut(benchmark::State& state) {
    if (!SetUp()) {
        state.SkipWithError("no display or no assets");
        return;
    }
    for (auto _ : state) DrawCellsWithPut();
    state.SetLabel(plat::CopyPathName(plat::KeyedCopyPath()));
}

void KeyedCellsSdlBlitSurface(benchmark::State& state) {
    if (!SetUp() || !SameResult()) {
        state.SkipWithError("no display or no assets, or SDL draws another picture");
        return;
    }
    for (auto _ : state) DrawCellsWithSdl();
}

}  // namespace

BENCHMARK(HeavyFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(KeyedCellsKvDrawPut)->Unit(benchmark::kMicrosecond);
BENCHMARK(KeyedCellsSdlBlitSurface)->Unit(benchmark::kMicrosecond);
