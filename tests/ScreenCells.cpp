#include "tests/ScreenCells.h"

#include <algorithm>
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

bool ShowsLayers(const CellLayer* layers, int count) {
    int left = layers[0].x;
    int top = layers[0].y;
    int right = layers[0].x + layers[0].width;
    int bottom = layers[0].y + layers[0].height;
    for (int i = 1; i < count; ++i) {
        left = std::min(left, layers[i].x);
        top = std::min(top, layers[i].y);
        right = std::max(right, layers[i].x + layers[i].width);
        bottom = std::max(bottom, layers[i].y + layers[i].height);
    }
    left = std::max(left, playfieldRect.left);
    top = std::max(top, playfieldRect.top);
    right = std::min(right, playfieldRect.right);
    bottom = std::min(bottom, playfieldRect.bottom);
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            uint32_t want = 0;
            for (int i = 0; i < count; ++i) {
                const CellLayer& layer = layers[i];
                if (x < layer.x || x >= layer.x + layer.width || y < layer.y || y >= layer.y + layer.height) continue;
                const plat::Surface* sheet = spriteTable[assetHandle[layer.asset]].surface;
                const uint32_t pixel = plat::ReadPixel(sheet, layer.left + x - layer.x, layer.top + y - layer.y);
                if (pixel != 0) want = pixel;
            }
            if (plat::ReadPixel(backBuffer, x, y) != want) return false;
        }
    }
    return true;
}

bool ShowsNothing(int x, int y, int width, int height) {
    for (int row = std::max(y, playfieldRect.top); row < std::min(y + height, playfieldRect.bottom); ++row) {
        for (int column = std::max(x, playfieldRect.left); column < std::min(x + width, playfieldRect.right); ++column) {
            if (plat::ReadPixel(backBuffer, column, row) != 0) return false;
        }
    }
    return true;
}
