// Animation sheets and small sprites drawn from tables: explosions, sparkles,
// bullets and shots, muzzle flashes, engine exhaust, the side beam, and items.
// Each routine's variant is a row of its own table, named by the enums below.
#pragma once

#include "Canvas.h"

enum BlastId : int { BLAST_SMALL, BLAST_ENEMY, BLAST_FIRE, BLAST_PUFF, BLAST_LARGE, blastCount };

enum BulletId : int {
    BULLET_SMALL_ORB,     // enemy aimed shots, 16 px, 24 frames
    BULLET_ORB,           // boss fans, walls and spirals, 20 px, 24 frames
    BULLET_PELLET,        // spinning star, 16 px, 16 frames
    BULLET_BALL,          // static 20 px
    BULLET_WALL_FIVE,     // needles tilted by the drift of each of 5 places
    BULLET_WALL_SEVEN,    // the same for 7 places
    BULLET_PAIR,          // needles of falling pairs: left, straight, right in cells 2-4
    BULLET_BIG_RED,
    BULLET_BIG_MAGENTA,
    BULLET_BIG_CYAN,
    BULLET_RING_ORANGE,
    BULLET_RING_VIOLET,
    BULLET_STAR_RED,
    BULLET_WHIP_HEAD_LEFT,
    BULLET_WHIP_HEAD_RIGHT,
    BULLET_WHIP_LINK_LEFT,
    BULLET_WHIP_LINK_RIGHT,
    BULLET_MISSILE_BIG,
    BULLET_MISSILE,
    BULLET_CURL_30,
    BULLET_CURL_40,
    BULLET_CURL_50,
    SHOT_A_FORWARD,       // player shots, pool A: forward, then five rearward
    SHOT_A_REAR,
    SHOT_C_UP,            // pool C
    SHOT_C_LEFT,
    SHOT_C_RIGHT,
    SHOT_B_WIDE,          // pool B
    SHOT_B_LEFT,
    SHOT_B_RIGHT,
    bulletCount
};

enum FlashId : int { FLASH_C, FLASH_AB, FLASH_POWERED, flashCount };
enum ExhaustId : int { EXHAUST_ORANGE, EXHAUST_BLUE, exhaustCount };
enum ItemId : int { ITEM_COIN, ITEM_BOMB, ITEM_POWER, ITEM_SHARD, ITEM_BEAM_PANEL, itemCount };

void DrawBlastSheet(Canvas& canvas, int variant);
void DrawSparkleSheet(Canvas& canvas, int variant);
void DrawDebrisFireSheet(Canvas& canvas, int variant);
void DrawBulletSheet(Canvas& canvas, int variant);
void DrawMuzzleFlash(Canvas& canvas, int variant);
void DrawExhaustSheet(Canvas& canvas, int variant);
void DrawSideBeam(Canvas& canvas, int variant);  // variant 0..15: picture 1..16
void DrawItem(Canvas& canvas, int variant);
