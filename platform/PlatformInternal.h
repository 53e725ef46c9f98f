// Shared between the platform's own files; nothing above the platform
// includes this.
#pragma once
#include <cstdint>

union SDL_Event;
struct SDL_Surface;
struct SDL_Window;

namespace plat {

// Event type of messages posted through the queue, registered by Start.
uint32_t PostedEventType();
// Code of the posted event that carries a second instance's raise request.
constexpr int raiseRequestCode = -1;

SDL_Window* MainSdlWindow();
// Called by the message pump for a raise request.
void HandleRaiseRequest();

// A surface of plat/Surfaces.h: its pixels are an SDL surface of format
// XRGB8888, so SDL can read and write them where the platform needs it.
struct Surface {
    SDL_Surface* pixels;  // nullptr: the record is free
    int memory;
    bool lost;
    bool keyed;
    uint32_t key;
};

// CreateSurface for a caller that writes every pixel at once: the pixels
// are not cleared first.
Surface* CreateSurfaceToFill(int width, int height, int memory);
void MarkAllSurfacesLost();
// The window is going: its renderer and everything drawn through it go first.
void ReleaseWindowDisplay();
// A point of the back buffer in window pixels (unchanged when nothing scales).
void BackBufferToWindow(int* x, int* y);

}  // namespace plat
