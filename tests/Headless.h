// Test set-up shared by the tests that run the frame: the platform on the
// dummy drivers, the manual clock, a lock name of the test's own and the
// error boxes caught instead of shown.
#pragma once

#include <gtest/gtest.h>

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

// StartHeadlessDisplay, then the playfield clip and every asset loaded, as
// the game stands after start-up; returns whether the display came up.
bool StartHeadlessGame(const char* layoutName);

// The tests that draw the game: started as after start-up in a layout
// (800x600 unless the fixture's constructor names another), shut down after
// every test.
class HeadlessGame : public ::testing::Test {
protected:
    explicit HeadlessGame(const char* layoutName = "800x600") : layout(layoutName) {}
    void SetUp() override { ASSERT_TRUE(StartHeadlessGame(layout)); }
    void TearDown() override { StopHeadlessDisplay(); }

private:
    const char* layout;
};
