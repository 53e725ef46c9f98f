// Failure injection: tests make a platform service fail on purpose to see how
// the engine reports it. A point set to fail fails on every pass after it has
// succeeded the given number of times, until the injections are cleared.
#pragma once

namespace plat {

enum FailPoint : int {
    failMainWindow,      // the main window cannot be made
    failRenderer,        // nothing can be drawn into the main window
    failFullScreen,      // the window cannot take (or leave) the whole screen
    failDisplayScale,    // the full screen cannot scale the back buffer to the desktop
    failPrimary,         // the texture that shows the back buffer
    failClipperCreate,   // the clipper of the window layouts
    failClipperWindow,
    failClipperPrimary,
    failSurface,         // a surface allocation
    failPixelFormat,     // reading a surface's pixel format
    failTextFonts,       // no text face can be opened
    failPointCount
};

// Point `point` fails from its (passesFirst + 1)-th pass on.
void InjectFailure(FailPoint point, int passesFirst = 0);
void ClearInjectedFailures();

// Called by the platform's services at each pass of a point: true when this
// pass must fail.
bool FailsNow(FailPoint point);

}  // namespace plat
