#include "game/Backgrounds.h"

PanelRecord backStrip1[panelsPerStrip];
PanelRecord backStrip2[panelsPerStrip];
PanelRecord backStrip3[panelsPerStrip];
LaunchBase launchBase;
StarRecord starTable[starCount];
