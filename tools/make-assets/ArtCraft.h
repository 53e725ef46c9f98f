// Ships seen from above, built from tables of flat and glowing parts: the
// player's ship (nose up), the enemies and the bosses (nose down).
#pragma once

#include "Canvas.h"

enum CraftId : int {
    CRAFT_PLAYER,
    CRAFT_DART,       // small fighter, no engines
    CRAFT_FIGHTER,    // one engine at the top centre
    CRAFT_WING,       // flying wing, engines at the top corners
    CRAFT_GUNSHIP,    // heavy twin-engine ship
    CRAFT_RAIDER,     // twin-engine fighter
    CRAFT_SAUCER,
    CRAFT_CARRIER,    // large craft without engines
    CRAFT_CRUISER,    // large craft with two engines
    CRAFT_DREADNOUGHT,// very large craft with two engines
    CRAFT_BOSS_ONE,
    CRAFT_BOSS_TWO,
    CRAFT_BOSS_THREE,
    craftCount
};

// Draws a craft with its design's top-left at (x, y), scaled; a non-null flat
// colour paints every part in that one colour (a silhouette).
void DrawCraft(Canvas& canvas, CraftId craft, float x, float y, float scaleX, float scaleY,
               const Rgb* flat);

// Scorch marks, glowing breaches, cracks and (level 3) bites out of the hull.
void ApplyDamage(Canvas& canvas, int level, uint32_t seed);

// Art routines of the drawn-art table; variant picks a row of each one's table.
void DrawShipSheet(Canvas& canvas, int variant);
void DrawShipFlames(Canvas& canvas, int variant);
void DrawEnemyCraft(Canvas& canvas, int variant);  // variant: a CraftId
enum BossLookId : int {
    BOSS_ONE,
    BOSS_TWO_INTACT, BOSS_TWO_DAMAGED, BOSS_TWO_BATTERED, BOSS_TWO_WRECKED,
    BOSS_THREE_INTACT, BOSS_THREE_DAMAGED, BOSS_THREE_BATTERED, BOSS_THREE_WRECKED,
};
void DrawBossBody(Canvas& canvas, int variant);
void DrawBossShadow(Canvas& canvas, int variant);
