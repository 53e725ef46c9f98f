#include "game/Combat.h"

void ResolveCombat() {}
