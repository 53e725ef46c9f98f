// Test set-up shared by the tests that run the frame: the platform on the
// dummy drivers, the manual clock, a lock name of the test's own and the
// error boxes caught instead of shown.
#pragma once

constexpr int capturedBoxCapacity = 512;

struct CapturedBox {
    char title[64];
    char text[256];
};

extern CapturedBox capturedBoxes[capturedBoxCapacity];
extern int capturedBoxCount;

// Starts the platform headless on a fresh manual clock, empties the message
// queue and the caught boxes, and restarts the frame clock.
void StartHeadless(long long wallSeconds = 1000000);

// Takes every waiting message and hands it to the window procedure, as the
// loop does between frames.
void DispatchWaitingMessages();

// Starts headless in the named layout and opens its main window (hidden, on
// the dummy driver), as the frame does before start-up.
void OpenHeadlessWindow(const char* layoutName);
// OpenHeadlessWindow, then the display set up with the layout's size and
// memory kind; returns kvDraw::Screen's result.
int StartHeadlessDisplay(const char* layoutName);
// Releases the font block, the sound and the display as shut-down does,
// closes the window and clears injected failures.
void StopHeadlessDisplay();
