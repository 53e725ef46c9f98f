// The 800x600 display that every benchmark draws on, on the dummy video
// driver; opened once per benchmark program.
#pragma once

// Opens the display and sets the playfield clip; false without a display.
bool OpenBenchScreen();
