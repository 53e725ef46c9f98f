#include <cstring>

#include "engine/ErrorMessages.h"
#include "engine/Frame.h"
#include "engine/kvDraw.h"
#include "engine/kvSound.h"
#include "engine/kvSystem.h"
#include "platform/Display.h"
#include "platform/Surfaces.h"
#include "platform/Text.h"
#include "platform/Window.h"

int screenWidth = 0;
int screenHeight = 0;
DrawRect playfieldRect = {0, 0, 0, 0};
plat::Surface* backBuffer = nullptr;
FontBlock* fontBlock = nullptr;
int fontMissingShown = 0;

namespace {

constexpr const char* screenContext = "kvDraw::Screen";

// The display's own sprites: screen-sized, keyed on black.
struct InternalSprite {
    const char* name;
    const char* failure;
    bool alwaysSystemMemory;
};

constexpr InternalSprite internalSprites[firstLoadedSlot] = {
    {"内部用１", msgNoBufferSprite, false},      // work sprite; also what a failed load's handle 0 draws
    {"内部用２", msgNoScreenSprite, false},      // snapshot of the previous screen for the transition
    {"内部用３", msgNoFontSprite, true},         // font sprite
    {"内部用４", msgNoFontBufferSprite, true},   // font buffer sprite
};

FontBlock fontBlockStorage;

int Fail(const char* message) { return kvSystem::ErrorBox(screenContext, message, 0); }

void EmptySlot(SpriteSlot& slot) { slot = SpriteSlot{nullptr, "", 2, 0, 0, 0}; }

}  // namespace

int kvDraw::Screen(int width, int height, int memoryType) {
    backBuffer = nullptr;

    screenWidth = width;
    screenHeight = height;
    kvDraw::SetPlayfield(0, 0, width, height);

    // The renderer stands where a display driver was chosen, the full-screen
    // window where the display was taken, and the desktop scaling where the
    // display mode was changed.
    if (!plat::CreateRenderer()) return Fail(msgNoDisplay);
    if (!plat::SetFullScreen(fullScreen == 1)) return Fail(msgNoFullScreen);
    if (fullScreen == 1 && !plat::ScaleToDesktop(width, height)) return Fail(msgNoDisplayMode);

    const int workMemory = memoryType == 2 ? plat::memorySystem : plat::memoryDriverChoice;
    if (!plat::CreatePrimary(width, height, workMemory)) return Fail(msgNoPrimary);
    backBuffer = plat::CreateSurface(width, height, workMemory);
    if (backBuffer == nullptr) return Fail(msgNoBackBuffer);

    if (fullScreen == 0) {
        if (!plat::CreateClipper()) return Fail(msgNoClipper);
        if (!plat::AttachClipperToWindow()) return Fail(msgNoClipperWindow);
        if (!plat::SetClipperOnPrimary()) return Fail(msgNoPrimaryClip);
    }

    for (int slot = 0; slot < firstLoadedSlot; ++slot) {
        const InternalSprite& sprite = internalSprites[slot];
        plat::Surface* surface =
            plat::CreateSurface(width, height, sprite.alwaysSystemMemory ? plat::memorySystem : workMemory);
        if (surface == nullptr) return Fail(sprite.failure);
        kvDraw::SetSurfaceKey(surface, 0);
        SpriteSlot& entry = spriteTable[slot];
        entry = SpriteSlot{surface, "", 2, 0, static_cast<uint16_t>(width), static_cast<uint16_t>(height)};
        std::strcpy(entry.name, sprite.name);
    }

    if (plat::SurfaceBitsPerPixel(backBuffer) == 0) return Fail(msgNoPixelFormat);

    for (int slot = firstLoadedSlot; slot < spriteSlotCount; ++slot) EmptySlot(spriteTable[slot]);

    clientRect = {windowOrigin.x, windowOrigin.y, windowOrigin.x + screenWidth, windowOrigin.y + screenHeight};

    kvSound::Init();
    kvSound::ResetTable();
    kvSound::ResetMidi();

    kvSystem::ResetInputModes();

    fontBlockStorage = FontBlock{};
    fontBlock = &fontBlockStorage;
    fontMissingShown = 0;
    return 1;
}

void kvDraw::SetPlayfield(int left, int top, int right, int bottom) { playfieldRect = {left, top, right, bottom}; }

void kvDraw::Release() {
    // Surfaces live in main memory and can exist without a display (images
    // loaded after a failed set-up), so every one is given back.
    for (SpriteSlot& slot : spriteTable) {
        if (slot.surface != nullptr) {
            plat::ReleaseSurface(slot.surface);
            EmptySlot(slot);
        }
    }
    plat::ReleaseSurface(backBuffer);
    backBuffer = nullptr;
    if (plat::HasRenderer()) {
        if (fullScreen == 0) plat::ReleaseClipper();
        plat::ReleasePrimary();
        if (fullScreen == 1) plat::SetFullScreen(false);
        plat::ReleaseRenderer();
    }
    plat::CloseTextFonts();
    if (fullScreen == 1) plat::MinimizeMainWindow();
}

void kvDraw::FreeFontBlock() { fontBlock = nullptr; }

int kvDraw::DesktopBitsPerPixel() { return plat::DesktopBitsPerPixel(); }
