/*
 * Maps load-list assets to the routine that paints them, a canvas size and a variant number, and
 * turns one entry into a picture. FindArt matches a path by comparing it with the load-list path
 * of each table row's asset. DrawArt allocates a key-filled canvas of the row's size and lets the
 * row's routine paint into it with the row's variant. A path with no row here gets no drawn
 * picture from this file, and AssetWriter gives it a labelled box instead.
 */
#include "DrawnArt.h"

#include <cstring>

#include "ArtCraft.h"
#include "ArtScreens.h"
#include "ArtSheets.h"

// Each row is asset id, width, height, routine and variant, and several rows share a routine with
// different variants. A row's size bounds everything its routine can paint, since PutPixel clips
// at the canvas edge. drawnArtCount fixes the array length, so listing more rows than that count
// does not compile; adding a row means raising the count as well.
const std::array<ArtEntry, drawnArtCount> drawnArt = {{
    // Coins, explosions, sparkles
    {AS_COIN1, 30, 30, DrawItem, ITEM_COIN},
    {AS_COINBK1, 800, 80, DrawSparkleSheet, 0},
    {AS_ZBAK1B, 600, 60, DrawBlastSheet, BLAST_SMALL},
    {AS_ZBAK2B, 800, 80, DrawBlastSheet, BLAST_ENEMY},
    {AS_ZBAK3B, 800, 80, DrawBlastSheet, BLAST_FIRE},
    {AS_ZBAK6B, 400, 40, DrawBlastSheet, BLAST_PUFF},
    {AS_BBAK1B, 640, 160, DrawBlastSheet, BLAST_LARGE},
    // The side beam, pictures 1 to 16
    {AS_MYRCL51G, 240, 280, DrawSideBeam, 0},
    {AS_MYRCL52G, 240, 280, DrawSideBeam, 1},
    {AS_MYRCL53G, 240, 280, DrawSideBeam, 2},
    {AS_MYRCL54G, 240, 280, DrawSideBeam, 3},
    {AS_MYRCL55G, 240, 280, DrawSideBeam, 4},
    {AS_MYRCL56G, 240, 280, DrawSideBeam, 5},
    {AS_MYRCL57G, 240, 280, DrawSideBeam, 6},
    {AS_MYRCL58G, 240, 280, DrawSideBeam, 7},
    {AS_MYRCL59G, 240, 280, DrawSideBeam, 8},
    {AS_MYRCL60G, 240, 280, DrawSideBeam, 9},
    {AS_MYRCL61G, 240, 280, DrawSideBeam, 10},
    {AS_MYRCL62G, 240, 280, DrawSideBeam, 11},
    {AS_MYRCL63G, 240, 280, DrawSideBeam, 12},
    {AS_MYRCL64G, 240, 280, DrawSideBeam, 13},
    {AS_MYRCL65G, 240, 280, DrawSideBeam, 14},
    {AS_MYRCL66G, 240, 280, DrawSideBeam, 15},
    // The player's ship and what belongs to it
    {AS_GFBAK1, 480, 120, DrawDebrisFireSheet, 0},
    {AS_MYME1, 240, 70, DrawShipSheet, 0},
    {AS_MYME1F1, 180, 80, DrawShipFlames, 0},
    {AS_FBOM1, 80, 80, DrawItem, ITEM_BOMB},
    {AS_MYMY, 224, 80, DrawHudSheet, 0},
    {AS_MYGOODN, 300, 100, DrawBanner, BANNER_CONGRATULATIONS},
    {AS_SUJI09_2, 200, 25, DrawDigitSheet, 0},
    {AS_RANKING1, 400, 100, DrawBanner, BANNER_RANKING},
    {AS_HAHEN2, 14, 14, DrawItem, ITEM_SHARD},
    {AS_SFLHV1, 180, 60, DrawBulletSheet, SHOT_A_FORWARD},
    {AS_SFLHV2, 300, 60, DrawBulletSheet, SHOT_A_REAR},
    {AS_SFLH6, 60, 60, DrawBulletSheet, SHOT_C_UP},
    {AS_SFLH7, 60, 60, DrawBulletSheet, SHOT_C_LEFT},
    {AS_SFLH8, 60, 60, DrawBulletSheet, SHOT_C_RIGHT},
    {AS_FLHST12, 70, 50, DrawMuzzleFlash, FLASH_C},
    {AS_FLHST2, 70, 36, DrawMuzzleFlash, FLASH_AB},
    {AS_FLHST22, 124, 70, DrawMuzzleFlash, FLASH_POWERED},
    {AS_FLW1_3, 120, 60, DrawBulletSheet, SHOT_B_WIDE},
    {AS_FLW2_1, 60, 60, DrawBulletSheet, SHOT_B_LEFT},
    {AS_FLW3_2, 60, 60, DrawBulletSheet, SHOT_B_RIGHT},
    {AS_KYR1, 30, 30, DrawBulletSheet, BULLET_MISSILE_BIG},
    {AS_KYR2, 20, 20, DrawBulletSheet, BULLET_MISSILE},
    {AS_KYR4, 30, 30, DrawBulletSheet, BULLET_CURL_30},
    {AS_KYR5, 40, 40, DrawBulletSheet, BULLET_CURL_40},
    {AS_KYR6, 50, 50, DrawBulletSheet, BULLET_CURL_50},
    {AS_SPOWER1, 60, 60, DrawItem, ITEM_POWER},
    // Enemies
    {AS_ZAKU_SZAK1, 60, 60, DrawEnemyCraft, CRAFT_DART},
    {AS_ZAKU_SZAK2, 70, 80, DrawEnemyCraft, CRAFT_FIGHTER},
    {AS_ZAKU_SZAK3, 80, 80, DrawEnemyCraft, CRAFT_WING},
    {AS_ZAKU_SZAK4, 80, 80, DrawEnemyCraft, CRAFT_GUNSHIP},
    {AS_ZAKU_SZAK5, 80, 80, DrawEnemyCraft, CRAFT_RAIDER},
    {AS_ZAKU_SZAK6, 80, 80, DrawEnemyCraft, CRAFT_SAUCER},
    {AS_ZAKU_SZAK7, 240, 300, DrawEnemyCraft, CRAFT_CARRIER},
    {AS_ZAKU_SZAK9, 240, 300, DrawEnemyCraft, CRAFT_CRUISER},
    {AS_ZAKU_SZAK10, 240, 440, DrawEnemyCraft, CRAFT_DREADNOUGHT},
    {AS_VAL1, 256, 16, DrawBulletSheet, BULLET_PELLET},
    {AS_RPANEL3R, 60, 50, DrawItem, ITEM_BEAM_PANEL},
    // Bosses
    {AS_BOSS_BOSS11, 440, 360, DrawBossBody, BOSS_ONE},
    {AS_BOSS_BOSS41, 440, 380, DrawBossBody, BOSS_THREE_INTACT},
    {AS_BOSS_BOSS41_1, 440, 380, DrawBossBody, BOSS_THREE_DAMAGED},
    {AS_BOSS_BOSS41_2, 440, 380, DrawBossBody, BOSS_THREE_BATTERED},
    {AS_BOSS_BOSS41_3, 440, 380, DrawBossBody, BOSS_THREE_WRECKED},
    {AS_BOSS_BOSS71, 500, 400, DrawBossBody, BOSS_TWO_INTACT},
    {AS_BOSS_BOSS71_1, 500, 400, DrawBossBody, BOSS_TWO_DAMAGED},
    {AS_BOSS_BOSS71_2, 500, 400, DrawBossBody, BOSS_TWO_BATTERED},
    {AS_BOSS_BOSS71_3, 500, 400, DrawBossBody, BOSS_TWO_WRECKED},
    {AS_BOSS_BOS111, 480, 480, DrawBossShadow, 0},
    // Enemy bullets
    {AS_VAL16241, 384, 16, DrawBulletSheet, BULLET_SMALL_ORB},
    {AS_VAL20241, 480, 20, DrawBulletSheet, BULLET_ORB},
    {AS_VALL20, 20, 20, DrawBulletSheet, BULLET_BALL},
    {AS_VAL402, 200, 40, DrawBulletSheet, BULLET_WALL_FIVE},
    {AS_VAL404, 280, 40, DrawBulletSheet, BULLET_WALL_SEVEN},
    {AS_VAL405, 200, 40, DrawBulletSheet, BULLET_PAIR},
    {AS_VAL40L, 39, 39, DrawBulletSheet, BULLET_BIG_RED},
    {AS_VAL40L1, 39, 39, DrawBulletSheet, BULLET_BIG_MAGENTA},
    {AS_VAL40L2, 39, 39, DrawBulletSheet, BULLET_BIG_CYAN},
    {AS_VALL301, 30, 30, DrawBulletSheet, BULLET_RING_ORANGE},
    {AS_VALL3011, 30, 30, DrawBulletSheet, BULLET_RING_VIOLET},
    {AS_VAL3015A, 30, 30, DrawBulletSheet, BULLET_WHIP_HEAD_LEFT},
    {AS_VAL3016A, 30, 30, DrawBulletSheet, BULLET_WHIP_HEAD_RIGHT},
    {AS_VAL3017A, 30, 30, DrawBulletSheet, BULLET_WHIP_LINK_LEFT},
    {AS_VAL3018A, 30, 30, DrawBulletSheet, BULLET_WHIP_LINK_RIGHT},
    {AS_VALL302, 30, 30, DrawBulletSheet, BULLET_STAR_RED},
    {AS_ZFIRE1, 400, 70, DrawExhaustSheet, EXHAUST_ORANGE},
    {AS_ZFIRE2, 400, 70, DrawExhaustSheet, EXHAUST_BLUE},
    // Backgrounds and whole pictures
    {AS_BACK_KITI01, 360, 360, DrawLaunchBase, 0},
    {AS_BACK_BBACK1S, 360, 480, DrawStrip, STRIP_COUNTRYSIDE},
    {AS_BACK_BBACK2S, 360, 480, DrawStrip, STRIP_SEA},
    {AS_BACK_BBACK3S, 360, 480, DrawStrip, STRIP_FORTRESS},
    {AS_TITLEC, 360, 480, DrawTitle, 0},
    {AS_QNCG1, 360, 480, DrawClosingPicture, CLOSING_HOMEWARD},
    {AS_QNCG2, 360, 480, DrawClosingPicture, CLOSING_THE_END},
    {AS_CONTINU1, 200, 100, DrawBanner, BANNER_CONTINUE},
}};

// A linear search in table order using strcmp on the asset's load-list path, so the first matching
// row wins and any later row for the same path is never used.
const ArtEntry* FindArt(const char* path)
{
    for (const ArtEntry& entry : drawnArt)
        if (std::strcmp(assetList[entry.asset].path, path) == 0)
            return &entry;
    // Null means no drawn art; BuildListedFile then falls back to a label box.
    return nullptr;
}

Canvas DrawArt(const ArtEntry& entry)
{
    // The canvas starts as all key, so anything the routine leaves unpainted is written as pure
    // black, the transparent key.
    Canvas canvas = MakeCanvas(entry.width, entry.height);
    // The width and height reach the routine only through the canvas; the variant selects what it
    // paints.
    entry.draw(canvas, entry.variant);
    return canvas;
}
