#include "platform/Display.h"

#include <SDL.h>

#include "platform/FailureInjection.h"
#include "platform/PlatformInternal.h"
#include "platform/Surfaces.h"
#include "platform/Window.h"

namespace plat {
namespace {

SDL_Renderer* renderer = nullptr;
int rendererVsync = -1;  // unknown until the first present asks
int presentedFrames = 0;

SDL_Texture* primary = nullptr;
int primaryWidth = 0;
int primaryHeight = 0;
int primaryMemory = 0;
bool primaryLost = false;

bool clipperCreated = false;
bool clipperAttached = false;
SDL_Rect clipArea = {0, 0, 0, 0};

// What the renderer draws into while the picture's surroundings are drawn or
// read: the whole output in its own pixels, without the logical size or the
// clipper's viewport, which are put back afterwards.
struct RendererArea {
    int logicalWidth;
    int logicalHeight;
    SDL_Rect viewport;
};

RendererArea UseWholeOutput() {
    RendererArea area{0, 0, {0, 0, 0, 0}};
    SDL_RenderGetLogicalSize(renderer, &area.logicalWidth, &area.logicalHeight);
    SDL_RenderGetViewport(renderer, &area.viewport);
    if (area.logicalWidth != 0) {
        SDL_RenderSetLogicalSize(renderer, 0, 0);
    } else {
        SDL_RenderSetViewport(renderer, nullptr);
    }
    return area;
}

void RestoreRendererArea(const RendererArea& area) {
    // Setting the logical size again works the letterbox out afresh, exactly
    // as before.
    if (area.logicalWidth != 0) {
        SDL_RenderSetLogicalSize(renderer, area.logicalWidth, area.logicalHeight);
    } else {
        SDL_RenderSetViewport(renderer, &area.viewport);
    }
}

// The output around the picture, in up to four bands. Each reaches one
// pixel into the picture, which is drawn over it afterwards, so that no
// rounding of the picture's edges leaves a line unfilled.
int BandsAroundPicture(SDL_Rect* bands) {
    int outputWidth = 0;
    int outputHeight = 0;
    if (SDL_GetRendererOutputSize(renderer, &outputWidth, &outputHeight) != 0) return 0;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int logicalWidth = 0;
    int logicalHeight = 0;
    SDL_RenderGetLogicalSize(renderer, &logicalWidth, &logicalHeight);
    if (logicalWidth != 0) {
        SDL_RenderLogicalToWindow(renderer, 0.0f, 0.0f, &left, &top);
        SDL_RenderLogicalToWindow(renderer, static_cast<float>(logicalWidth), static_cast<float>(logicalHeight),
                                  &right, &bottom);
    } else {
        SDL_Rect viewport;
        SDL_RenderGetViewport(renderer, &viewport);
        left = viewport.x;
        top = viewport.y;
        right = viewport.x + viewport.w;
        bottom = viewport.y + viewport.h;
    }
    left = SDL_max(left, 0);
    top = SDL_max(top, 0);
    right = SDL_min(right, outputWidth);
    bottom = SDL_min(bottom, outputHeight);
    int count = 0;
    if (left >= right || top >= bottom) {
        bands[count++] = SDL_Rect{0, 0, outputWidth, outputHeight};
        return count;
    }
    if (top > 0) bands[count++] = SDL_Rect{0, 0, outputWidth, top + 1};
    if (bottom < outputHeight) bands[count++] = SDL_Rect{0, bottom - 1, outputWidth, outputHeight - bottom + 1};
    if (left > 0) bands[count++] = SDL_Rect{0, top, left + 1, bottom - top};
    if (right < outputWidth) bands[count++] = SDL_Rect{right - 1, top, outputWidth - right + 1, bottom - top};
    return count;
}

SDL_Texture* CreatePrimaryTexture(int width, int height) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (texture != nullptr) SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    return texture;
}

}  // namespace

bool CreateRenderer() {
    if (FailsNow(failRenderer) || renderer != nullptr || MainSdlWindow() == nullptr) return false;
    renderer = SDL_CreateRenderer(MainSdlWindow(), -1, 0);
    rendererVsync = -1;
    return renderer != nullptr;
}

bool HasRenderer() { return renderer != nullptr; }

bool SetFullScreen(bool fullScreen) {
    if (FailsNow(failFullScreen) || MainSdlWindow() == nullptr) return false;
    return SDL_SetWindowFullscreen(MainSdlWindow(), fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0;
}

bool ScaleToDesktop(int width, int height) {
    if (FailsNow(failDisplayScale) || renderer == nullptr) return false;
    // The full-screen window takes the desktop's size, though maybe not yet.
    int outputWidth = width;
    int outputHeight = height;
    DesktopSize(&outputWidth, &outputHeight);
    // A whole factor keeps every pixel the same size; a desktop smaller than
    // the back buffer shrinks it instead.
    const bool wholeFactor = outputWidth >= width && outputHeight >= height;
    if (SDL_RenderSetIntegerScale(renderer, wholeFactor ? SDL_TRUE : SDL_FALSE) != 0) return false;
    // The logical size also maps mouse positions back into the back buffer.
    return SDL_RenderSetLogicalSize(renderer, width, height) == 0;
}

bool CreatePrimary(int width, int height, int memory) {
    if (FailsNow(failPrimary) || renderer == nullptr || primary != nullptr) return false;
    primary = CreatePrimaryTexture(width, height);
    if (primary == nullptr) return false;
    primaryWidth = width;
    primaryHeight = height;
    primaryMemory = memory;
    primaryLost = false;
    return true;
}

int PrimaryMemoryKind() { return primary != nullptr ? primaryMemory : 0; }

bool CreateClipper() {
    if (FailsNow(failClipperCreate)) return false;
    clipperCreated = true;
    return true;
}

bool AttachClipperToWindow() {
    if (FailsNow(failClipperWindow) || !clipperCreated || MainSdlWindow() == nullptr) return false;
    SDL_GetWindowSize(MainSdlWindow(), &clipArea.w, &clipArea.h);
    clipperAttached = true;
    return true;
}

bool SetClipperOnPrimary() {
    if (FailsNow(failClipperPrimary) || !clipperAttached || primary == nullptr) return false;
    return SDL_RenderSetViewport(renderer, &clipArea) == 0;
}

bool HasClipper() { return clipperCreated; }

int PresentSurface(Surface* backBuffer, bool waitForVerticalBlank) {
    if (renderer == nullptr || primary == nullptr || backBuffer == nullptr) return surfaceRejected;
    if (primaryLost || backBuffer->lost) return surfaceLost;
    SDL_Surface* pixels = backBuffer->pixels;
    if (pixels->w != primaryWidth || pixels->h != primaryHeight) return surfaceRejected;
    // Without a display there is no vertical blank; SDL would sleep a
    // refresh period instead, and a headless run must take only its work's time.
    const int vsync = waitForVerticalBlank && !IsHeadless() ? 1 : 0;
    if (vsync != rendererVsync && SDL_RenderSetVSync(renderer, vsync) == 0) rendererVsync = vsync;
    SDL_UpdateTexture(primary, nullptr, pixels->pixels, pixels->pitch);
    // Only the output around the picture is filled black, but every time:
    // what a renderer's back buffer holds between presents is undefined.
    SDL_Rect bands[4];
    const int bandCount = BandsAroundPicture(bands);
    if (bandCount > 0) {
        const RendererArea area = UseWholeOutput();
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderFillRects(renderer, bands, bandCount);
        RestoreRendererArea(area);
    }
    SDL_RenderCopy(renderer, primary, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    ++presentedFrames;
    return surfaceDone;
}

int PresentedFrameCount() { return presentedFrames; }

void PaintWholeOutput(uint32_t pixel) {
    if (renderer == nullptr) return;
    const RendererArea area = UseWholeOutput();
    SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(pixel >> 16), static_cast<Uint8>(pixel >> 8),
                           static_cast<Uint8>(pixel), 255);
    SDL_RenderClear(renderer);
    RestoreRendererArea(area);
}

bool ReadWholeOutput(uint32_t* pixels, int capacity, int* width, int* height) {
    *width = 0;
    *height = 0;
    if (renderer == nullptr || SDL_GetRendererOutputSize(renderer, width, height) != 0) return false;
    if (static_cast<int64_t>(*width) * *height > capacity) return false;
    const RendererArea area = UseWholeOutput();
    const bool read = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_XRGB8888, pixels, *width * 4) == 0;
    RestoreRendererArea(area);
    for (int64_t i = 0; read && i < static_cast<int64_t>(*width) * *height; ++i) pixels[i] &= 0x00FFFFFFu;
    return read;
}

bool IsPrimaryLost() { return primaryLost; }

void RestorePrimary() {
    if (!primaryLost || renderer == nullptr) return;
    // A reset device has dropped its textures; the old one is only a name.
    if (primary != nullptr) SDL_DestroyTexture(primary);
    primary = CreatePrimaryTexture(primaryWidth, primaryHeight);
    primaryLost = primary == nullptr;
}

void MarkDisplayLost() {
    if (primary != nullptr) primaryLost = true;
    MarkAllSurfacesLost();
}

void PresentArea(int* x, int* y, int* width, int* height) {
    *x = 0;
    *y = 0;
    *width = 0;
    *height = 0;
    if (renderer == nullptr) return;
    int logicalWidth = 0;
    int logicalHeight = 0;
    SDL_RenderGetLogicalSize(renderer, &logicalWidth, &logicalHeight);
    if (logicalWidth == 0) {
        SDL_GetRendererOutputSize(renderer, width, height);
        return;
    }
    int right = logicalWidth;
    int bottom = logicalHeight;
    BackBufferToWindow(x, y);
    BackBufferToWindow(&right, &bottom);
    *width = right - *x;
    *height = bottom - *y;
}

void BackBufferToWindow(int* x, int* y) {
    int logicalWidth = 0;
    int logicalHeight = 0;
    if (renderer != nullptr) SDL_RenderGetLogicalSize(renderer, &logicalWidth, &logicalHeight);
    if (logicalWidth == 0) return;
    SDL_RenderLogicalToWindow(renderer, static_cast<float>(*x), static_cast<float>(*y), x, y);
}

void ReleaseClipper() {
    clipperCreated = false;
    clipperAttached = false;
    clipArea = SDL_Rect{0, 0, 0, 0};
}

void ReleasePrimary() {
    if (primary != nullptr) SDL_DestroyTexture(primary);
    primary = nullptr;
    primaryLost = false;
    primaryMemory = 0;
}

void ReleaseRenderer() {
    ReleasePrimary();
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    renderer = nullptr;
    rendererVsync = -1;
}

void ReleaseWindowDisplay() {
    ReleaseClipper();
    ReleaseRenderer();
}

int DesktopBitsPerPixel() {
    int display = 0;
    if (MainSdlWindow() != nullptr) display = SDL_GetWindowDisplayIndex(MainSdlWindow());
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(display < 0 ? 0 : display, &mode) != 0) return 0;
    return SDL_BYTESPERPIXEL(mode.format) * 8;
}

}  // namespace plat
