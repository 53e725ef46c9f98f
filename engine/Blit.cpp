#include "engine/kvDraw.h"
#include "platform/Surfaces.h"

int outsideSourceBlits = 0;

namespace {

void CountOutsideSource(SpriteHandle sprite, int left, int top, int right, int bottom) {
    if (sprite < 0 || sprite >= spriteSlotCount || spriteTable[sprite].surface == nullptr) return;
    const SpriteSlot& slot = spriteTable[sprite];
    if (left < 0 || top < 0 || right > slot.width || bottom > slot.height || right <= left || bottom <= top) {
        ++outsideSourceBlits;
    }
}

plat::Surface* SpriteSurface(SpriteHandle sprite) {
    if (sprite < 0 || sprite >= spriteSlotCount) return nullptr;
    return spriteTable[sprite].surface;
}

// Clips the cell to the playfield, shifting the source with the cut edge,
// and copies what is left to the back buffer.
void PutClipped(int x, int y, SpriteHandle sprite, int left, int top, int right, int bottom, bool keyed) {
    CountOutsideSource(sprite, left, top, right, bottom);
    if (x - left + right > playfieldRect.right) right = playfieldRect.right - x + left;
    if (y - top + bottom > playfieldRect.bottom) bottom = playfieldRect.bottom - y + top;
    if (x < playfieldRect.left) {
        left += playfieldRect.left - x;
        x = playfieldRect.left;
    }
    if (y < playfieldRect.top) {
        top += playfieldRect.top - y;
        y = playfieldRect.top;
    }
    // A cell wholly outside has been turned inside out by the cuts.
    if (right < left || bottom < top) return;
    plat::Surface* source = SpriteSurface(sprite);
    if (source == nullptr) return;
    // A rectangle that does not fit the sprite or the back buffer draws nothing.
    if (plat::CopyRect(backBuffer, x, y, source, left, top, right, bottom, keyed) == plat::surfaceLost) {
        kvDraw::Restore();
    }
}

}  // namespace

void kvDraw::Put(int x, int y, SpriteHandle sprite, int srcLeft, int srcTop, int srcRight, int srcBottom) {
    PutClipped(x, y, sprite, srcLeft, srcTop, srcRight, srcBottom, true);
}

void kvDraw::PutOpaque(int x, int y, SpriteHandle sprite, int srcLeft, int srcTop, int srcRight, int srcBottom) {
    PutClipped(x, y, sprite, srcLeft, srcTop, srcRight, srcBottom, false);
}

void kvDraw::Grab(SpriteHandle sprite, int left, int top, int right, int bottom) {
    plat::Surface* target = SpriteSurface(sprite);
    if (target == nullptr) return;
    if (plat::CopyRect(target, 0, 0, backBuffer, left, top, right, bottom, false) == plat::surfaceLost) {
        kvDraw::Restore();
    }
}

void kvDraw::Clear() { plat::FillRect(backBuffer, 0, 0, screenWidth, screenHeight, 0); }
