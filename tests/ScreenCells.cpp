#include "tests/ScreenCells.h"

#include <cstdint>

#include "engine/kvDraw.h"
#include "game/AssetTable.h"
#include "platform/Surfaces.h"

bool ShowsCell(int x, int y, int asset, int left, int top, int width, int height) {
    const plat::Surface* sheet = spriteTable[assetHandle[asset]].surface;
    int drawn = 0;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const int sx = x + column;
            const int sy = y + row;
            if (sx < playfieldRect.left || sx >= playfieldRect.right) continue;
            if (sy < playfieldRect.top || sy >= playfieldRect.bottom) continue;
            const uint32_t pixel = plat::ReadPixel(sheet, left + column, top + row);
            if (pixel == 0) continue;
            ++drawn;
            if (plat::ReadPixel(backBuffer, sx, sy) != pixel) return false;
        }
    }
    return drawn > 0;
}
