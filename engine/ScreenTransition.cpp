#include "engine/ScreenTransition.h"

ScreenTransition screenTransition = {0, 0, 0, 0};
