// The display: the renderer of the main window, the texture that shows the
// back buffer (the "primary"), the full-screen scaling and the clipper of the
// window layouts. The engine sets it up step by step and each step reports
// its own failure.
//
// Full screen: the window covers the desktop and the back buffer is scaled to
// it with its aspect kept, by a whole factor where one fits, with
// nearest-neighbour pixels; mouse positions arrive in back-buffer
// coordinates. Window layouts: the window's client area is the back buffer's
// size and the present fills it.
#pragma once
#include <cstdint>

namespace plat {

struct Surface;

// A renderer for the main window; false without a main window or renderer.
bool CreateRenderer();
bool HasRenderer();
// Puts the main window into (true) or out of (false) full-screen mode.
bool SetFullScreen(bool fullScreen);
// Full screen: shows a width x height back buffer scaled to the desktop.
bool ScaleToDesktop(int width, int height);
// The texture the present uploads the back buffer to; memory as recorded by
// plat::SurfaceMemory.
bool CreatePrimary(int width, int height, int memory);
int PrimaryMemoryKind();
// The clipper keeps the present inside the main window's client area.
bool CreateClipper();
bool AttachClipperToWindow();
bool SetClipperOnPrimary();
bool HasClipper();

// Shows the back buffer, after waiting for the vertical blank when asked.
// plat::surfaceLost when the primary or the back buffer is lost.
int PresentSurface(Surface* backBuffer, bool waitForVerticalBlank);
// The frames shown by PresentSurface since the program started.
int PresentedFrameCount();
// For tests: paints the whole output one colour, standing in for what a
// renderer's back buffer may hold between presents, and reads the whole
// output back (what the last present showed, where the renderer keeps it).
void PaintWholeOutput(uint32_t pixel);
// False without a renderer or when more than `capacity` pixels would be read.
bool ReadWholeOutput(uint32_t* pixels, int capacity, int* width, int* height);
bool IsPrimaryLost();
// What a reset of the renderer's device or targets does: the primary and
// every surface are lost. The message pump calls it; tests may too.
void MarkDisplayLost();
// Brings a lost primary back (a new texture when the device was reset).
void RestorePrimary();
// Where the back buffer lands in the window: x, y, width, height in window pixels.
void PresentArea(int* x, int* y, int* width, int* height);

void ReleaseClipper();
void ReleasePrimary();
void ReleaseRenderer();

// Bits per pixel of the desktop the main window is on.
int DesktopBitsPerPixel();

}  // namespace plat
