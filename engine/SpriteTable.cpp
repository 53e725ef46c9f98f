#include <cstdio>
#include <cstring>

#include "engine/ErrorMessages.h"
#include "engine/kvDraw.h"
#include "engine/kvSystem.h"
#include "platform/Display.h"
#include "platform/ImageFiles.h"
#include "platform/Surfaces.h"

SpriteSlot spriteTable[spriteSlotCount];

namespace {

ColorRef currentColourKey = 0;

// A load asked with 2 lets the driver choose; anything else keeps the image
// in system memory.
int LoadMemory(int memoryType) { return memoryType == 2 ? plat::memoryDriverChoice : plat::memorySystem; }

// Reads the named file into the slot, which already holds the name.
// A resource of the program would be looked up before and after the file;
// there are none here.
int LoadIntoSlot(const char* context, SpriteSlot& slot, int memoryType) {
    char path[256];
    std::snprintf(path, sizeof path, "%s%s", kvSystem::ExeDirectory(), slot.name);
    slot.surface = kvDraw::LoadBitmapSurface(path, &slot.width, &slot.height, memoryType);
    if (slot.surface == nullptr) return kvSystem::ErrorBox(context, msgBadBitmap, 0);
    kvDraw::SetSurfaceKey(slot.surface, currentColourKey);
    slot.colourKey = currentColourKey;
    return 1;
}

}  // namespace

SpriteHandle kvDraw::LoadObject(const char* name, int memoryType) {
    constexpr const char* context = "kvDraw::LoadObject";
    if (std::strlen(name) > spriteNameLimit) return kvSystem::ErrorBox(context, msgNameTooLong, 0);
    SpriteHandle handle = firstLoadedSlot;
    while (handle < spriteSlotCount && spriteTable[handle].name[0] != '\0') ++handle;
    if (handle == spriteSlotCount) return kvSystem::ErrorBox(context, msgTooManyObjects, 0);
    // From here the slot is taken, also when the load fails.
    SpriteSlot& slot = spriteTable[handle];
    std::strcpy(slot.name, name);
    slot.reloadKind = 2;
    return LoadIntoSlot(context, slot, memoryType) == 1 ? handle : 0;
}

int kvDraw::SwapObject(const char* name, SpriteHandle handle, int memoryType) {
    constexpr const char* context = "kvDraw::SwapObject";
    if (std::strlen(name) > spriteNameLimit) return kvSystem::ErrorBox(context, msgNameTooLong, 0);
    if (handle < 0 || handle >= spriteSlotCount) return 0;
    SpriteSlot& slot = spriteTable[handle];
    char kept[sizeof slot.name];
    std::strcpy(kept, name);  // name may be the slot's own
    plat::ReleaseSurface(slot.surface);
    slot.surface = nullptr;
    std::strcpy(slot.name, kept);
    slot.reloadKind = 2;
    return LoadIntoSlot(context, slot, memoryType);
}

void kvDraw::Restore() {
    plat::RestorePrimary();
    if (plat::IsSurfaceLost(backBuffer)) plat::RestoreSurface(backBuffer);
    // The work sprites come back with whatever they hold; the next grab or
    // draw refills them.
    for (int handle = 0; handle < firstLoadedSlot; ++handle) {
        if (plat::IsSurfaceLost(spriteTable[handle].surface)) plat::RestoreSurface(spriteTable[handle].surface);
    }
    for (int handle = firstLoadedSlot; handle < spriteSlotCount; ++handle) {
        SpriteSlot& slot = spriteTable[handle];
        if (slot.name[0] == '\0' || !plat::IsSurfaceLost(slot.surface)) continue;
        plat::RestoreSurface(slot.surface);
        kvDraw::SetColourKey(slot.colourKey);
        kvDraw::SwapObject(slot.name, handle, slot.reloadKind);
    }
}

uint32_t PixelOfColorRef(ColorRef rgb) {
    return plat::PixelOfRgb(static_cast<int>(rgb & 0xFFu), static_cast<int>((rgb >> 8) & 0xFFu),
                            static_cast<int>((rgb >> 16) & 0xFFu));
}

void kvDraw::SetColourKey(ColorRef rgb) { currentColourKey = rgb; }

plat::Surface* kvDraw::LoadBitmapSurface(const char* path, uint16_t* width, uint16_t* height, int memoryType) {
    // The picture is decoded straight into the sprite's surface, of its own
    // size: the copy onto a surface made for it would change no pixel.
    plat::Surface* surface = plat::LoadBmp(path, LoadMemory(memoryType));
    if (surface == nullptr) return nullptr;
    *width = static_cast<uint16_t>(plat::SurfaceWidth(surface));
    *height = static_cast<uint16_t>(plat::SurfaceHeight(surface));
    return surface;
}

int kvDraw::CopyBitmap(plat::Surface* surface, plat::Surface* bitmap, int x, int y, int width, int height) {
    if (surface == nullptr || bitmap == nullptr) return 0;
    plat::RestoreSurface(surface);
    if (width == 0) width = plat::SurfaceWidth(bitmap);
    if (height == 0) height = plat::SurfaceHeight(bitmap);
    plat::StretchCopy(surface, bitmap, x, y, x + width, y + height);
    return 1;
}

uint32_t kvDraw::MatchColour(plat::Surface* surface, ColorRef rgb) {
    // A lost surface cannot be read.
    if (surface == nullptr || plat::IsSurfaceLost(surface)) return 0xFFFFFFFFu;
    if (rgb == 0xFFFFFFFFu) return plat::ReadPixel(surface, 0, 0);
    return PixelOfColorRef(rgb);
}

void kvDraw::SetSurfaceKey(plat::Surface* surface, ColorRef rgb) {
    plat::SetSourceKey(surface, kvDraw::MatchColour(surface, rgb));
}
