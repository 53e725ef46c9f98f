#include "game/HitDebris.h"

HitDebrisParticle hitDebrisPools[bossCount][hitDebrisRows][hitDebrisPerRow];
