// The files start-up loads, in load order. This list is the one place every
// asset path is written: start-up loads from it, the stand-in generator writes
// from it, and game code names a file by its enumerator.
#pragma once

enum AssetId : int {
    AS_COIN1,                  // 1
    AS_COIN2,                  // 2
    AS_COINBK1,                // 3
    AS_ZBAK1B,                 // 4
    AS_ZBAK2B,                 // 5
    AS_ZBAK3B,                 // 6
    AS_ZBAK4B,                 // 7
    AS_ZBAK5B,                 // 8
    AS_ZBAK6B,                 // 9
    AS_BBAK1B,                 // 10
    AS_HOMINGL1,               // 11
    AS_MYRCL51,                // 12
    AS_MYRCL52,                // 13
    AS_MYRCL53,                // 14
    AS_MYRCL54,                // 15
    AS_MYRCL55,                // 16
    AS_MYRCL56,                // 17
    AS_MYRCL57,                // 18
    AS_MYRCL58,                // 19
    AS_MYRCL59,                // 20
    AS_MYRCL60,                // 21
    AS_MYRCL61,                // 22
    AS_MYRCL62,                // 23
    AS_MYRCL63,                // 24
    AS_MYRCL64,                // 25
    AS_MYRCL65,                // 26
    AS_MYRCL66,                // 27
    AS_MYRCL51G,               // 28
    AS_MYRCL52G,               // 29
    AS_MYRCL53G,               // 30
    AS_MYRCL54G,               // 31
    AS_MYRCL55G,               // 32
    AS_MYRCL56G,               // 33
    AS_MYRCL57G,               // 34
    AS_MYRCL58G,               // 35
    AS_MYRCL59G,               // 36
    AS_MYRCL60G,               // 37
    AS_MYRCL61G,               // 38
    AS_MYRCL62G,               // 39
    AS_MYRCL63G,               // 40
    AS_MYRCL64G,               // 41
    AS_MYRCL65G,               // 42
    AS_MYRCL66G,               // 43
    AS_MYRCL51TH,              // 44
    AS_MYRCL52TH,              // 45
    AS_MYRCL53TH,              // 46
    AS_MYRCL54TH,              // 47
    AS_MYRCL55TH,              // 48
    AS_MYRCL56TH,              // 49
    AS_MYRCL57TH,              // 50
    AS_MYRCL58TH,              // 51
    AS_MYRCL59TH,              // 52
    AS_MYRCL60TH,              // 53
    AS_MYRCL61TH,              // 54
    AS_MYRCL62TH,              // 55
    AS_MYRCL63TH,              // 56
    AS_MYRCL64TH,              // 57
    AS_MYRCL65TH,              // 58
    AS_MYRCL66TH,              // 59
    AS_MYRCL67TH,              // 60
    AS_MYRCL68TH,              // 61
    AS_MYRCL69TH,              // 62
    AS_MYRCL70TH,              // 63
    AS_MYRCL71TH,              // 64
    AS_GFBAK1,                 // 65
    AS_MYME1L1,                // 66
    AS_MYME1L2,                // 67
    AS_MYME1L3,                // 68
    AS_MYME1L4,                // 69
    AS_MYME1L5,                // 70
    AS_MYME1L6,                // 71
    AS_MYME1L7,                // 72
    AS_MYME1L8,                // 73
    AS_MYME1L9,                // 74
    AS_MYME1L10,               // 75
    AS_MYME1L11,               // 76
    AS_MYME1L12,               // 77
    AS_MYME1L13,               // 78
    AS_MYME1L14,               // 79
    AS_MYME1L15,               // 80
    AS_MYME1L16,               // 81
    AS_MYME1L17,               // 82
    AS_MYME1L18,               // 83
    AS_MYME1L19,               // 84
    AS_MYME1L20,               // 85
    AS_MYME1,                  // 86
    AS_MYME1F1,                // 87
    AS_OPMY1,                  // 88
    AS_FKYR1,                  // 89
    AS_FBOM1,                  // 90
    AS_MYMY,                   // 91
    AS_MYEND,                  // 92
    AS_MYENDF,                 // 93
    AS_MYGOODN,                // 94
    AS_SUJI09,                 // 95
    AS_SUJI09_2,               // 96
    AS_RANKING1,               // 97
    AS_HAHEN,                  // 98
    AS_HAHEN2,                 // 99
    AS_SFLHV1,                 // 100
    AS_SFLHV2,                 // 101
    AS_SFLH1,                  // 102
    AS_MYME1B,                 // 103
    AS_SFLH2,                  // 104
    AS_SFLH3,                  // 105
    AS_SFLH4,                  // 106
    AS_SFLH5,                  // 107
    AS_SFLH6,                  // 108
    AS_SFLH7,                  // 109
    AS_SFLH8,                  // 110
    AS_SFLH11,                 // 111
    AS_SFLH22,                 // 112
    AS_SFLH33,                 // 113
    AS_FLHST12,                // 114
    AS_FLHST11,                // 115
    AS_FLHST2,                 // 116
    AS_FLHST22,                // 117
    AS_FLHST3,                 // 118
    AS_FLHST33,                // 119
    AS_FLW1_3,                 // 120
    AS_FLW2_1,                 // 121
    AS_FLW3_2,                 // 122
    AS_FLW11,                  // 123
    AS_FLW22,                  // 124
    AS_FLW33,                  // 125
    AS_KYR1,                   // 126
    AS_KYR2,                   // 127
    AS_KYR11,                  // 128
    AS_KYR22,                  // 129
    AS_KYR3,                   // 130
    AS_KYR4,                   // 131
    AS_KYR5,                   // 132
    AS_KYR6,                   // 133
    AS_KYR7,                   // 134
    AS_KYR8,                   // 135
    AS_KYR10,                  // 136
    AS_SPOWER1,                // 137
    AS_FBAK1,                  // 138
    AS_ZAKU_SZAK1,             // 139
    AS_ZAKU_SZAK2,             // 140
    AS_ZAKU_SZAK3,             // 141
    AS_ZAKU_SZAK4,             // 142
    AS_ZAKU_SZAK5,             // 143
    AS_ZAKU_SZAK6,             // 144
    AS_ZAKU_SZAK7,             // 145
    AS_ZAKU_SZAK8,             // 146
    AS_ZAKU_SZAK9,             // 147
    AS_ZAKU_SZAK10,            // 148
    AS_VAL11,                  // 149
    AS_VAL12,                  // 150
    AS_VAL13,                  // 151
    AS_VAL1,                   // 152
    AS_VAL2,                   // 153
    AS_VAL3,                   // 154
    AS_RPANEL3R,               // 155
    AS_RPANEL2R,               // 156
    AS_BOSS_BOSS11,            // 157
    AS_BOSS_BOSS11_1,          // 158
    AS_BOSS_BOSS11_2,          // 159
    AS_BOSS_BOSS11_3,          // 160
    AS_BOSS_BOSS31,            // 161
    AS_BOSS_BOSS41,            // 162
    AS_BOSS_BOSS41_1,          // 163
    AS_BOSS_BOSS41_2,          // 164
    AS_BOSS_BOSS41_3,          // 165
    AS_BOSS_BOSS51,            // 166
    AS_BOSS_BOSS71,            // 167
    AS_BOSS_BOSS71_1,          // 168
    AS_BOSS_BOSS71_2,          // 169
    AS_BOSS_BOSS71_3,          // 170
    AS_BOSS_BOS111,            // 171
    AS_BOSS_BOS511,            // 172
    AS_VAL16241,               // 173
    AS_VAL20241,               // 174
    AS_VALL20,                 // 175
    AS_VAL201,                 // 176
    AS_VAL401,                 // 177
    AS_VAL402_FIRST,           // 178
    AS_VAL402,                 // 179
    AS_VAL404,                 // 180
    AS_VAL405,                 // 181
    AS_VAL40L,                 // 182
    AS_VAL40L1,                // 183
    AS_VAL40L2,                // 184
    AS_ZAL20,                  // 185
    AS_VAL15L,                 // 186
    AS_VAL151L,                // 187
    AS_VAL30L,                 // 188
    AS_VAL20,                  // 189
    AS_VALARM11,               // 190
    AS_VALARM12,               // 191
    AS_VALARM31,               // 192
    AS_VALARM32,               // 193
    AS_VALARM33,               // 194
    AS_VALARM34,               // 195
    AS_VALARM51,               // 196
    AS_VALARM70,               // 197
    AS_VALARM7,                // 198
    AS_VALARM71,               // 199
    AS_VALARM72,               // 200
    AS_VALARM73,               // 201
    AS_VALARM74,               // 202
    AS_VALARM75,               // 203
    AS_VAL20W,                 // 204
    AS_VAL21W,                 // 205
    AS_VAL30W,                 // 206
    AS_VALL301,                // 207
    AS_VALL3011,               // 208
    AS_VALL3013,               // 209
    AS_VALL3014,               // 210
    AS_VALL3015,               // 211
    AS_VALL3016,               // 212
    AS_VAL3015A,               // 213
    AS_VAL3016A,               // 214
    AS_VALL3017,               // 215
    AS_VALL3018,               // 216
    AS_VAL3017A,               // 217
    AS_VAL3018A,               // 218
    AS_VALL302,                // 219
    AS_VALL3019,               // 220
    AS_VALL3020,               // 221
    AS_MESO1,                  // 222
    AS_ZFIRE1,                 // 223
    AS_ZFIRE2,                 // 224
    AS_SOUND_SHOT,             // 225
    AS_SOUND_BOM,              // 226
    AS_BACK_KITI01,            // 227
    AS_BACK_BBACK1S,           // 228
    AS_BACK_BBACK2S,           // 229
    AS_BACK_BBACK3S,           // 230
    AS_BACK_BBACK4S,           // 231
    AS_BACK_BBACK5S,           // 232
    AS_BACK_BBACK6S,           // 233
    AS_BACK_BBACK8S,           // 234
    AS_TITLEC,                 // 235
    AS_QNCG1,                  // 236
    AS_QNCG2,                  // 237
    AS_LEVEL0,                 // 238
    AS_LEVEL1,                 // 239
    AS_CONTINU1,               // 240
    assetCount
};

struct AssetEntry {
    const char* path;   // exactly as passed to the loader, letter case included
    int isSound;        // 1: a wave for kvSound::LoadObject, 0: a bitmap for kvDraw::LoadObject
};

inline constexpr AssetEntry assetList[assetCount] = {
    {"IMAGE/COIN1.BMP", 0},
    {"IMAGE/COIN2.BMP", 0},
    {"IMAGE/COINBK1.BMP", 0},
    {"IMAGE/ZBAK1B.BMP", 0},
    {"IMAGE/ZBAK2B.BMP", 0},
    {"IMAGE/ZBAK3B.BMP", 0},
    {"IMAGE/ZBAK4B.BMP", 0},
    {"IMAGE/ZBAK5B.BMP", 0},
    {"IMAGE/ZBAK6B.BMP", 0},
    {"IMAGE/BBAK1B.BMP", 0},
    {"IMAGE/HOMINGL1.BMP", 0},
    {"IMAGE/MYRCL51.BMP", 0},
    {"IMAGE/MYRCL52.BMP", 0},
    {"IMAGE/MYRCL53.BMP", 0},
    {"IMAGE/MYRCL54.BMP", 0},
    {"IMAGE/MYRCL55.BMP", 0},
    {"IMAGE/MYRCL56.BMP", 0},
    {"IMAGE/MYRCL57.BMP", 0},
    {"IMAGE/MYRCL58.BMP", 0},
    {"IMAGE/MYRCL59.BMP", 0},
    {"IMAGE/MYRCL60.BMP", 0},
    {"IMAGE/MYRCL61.BMP", 0},
    {"IMAGE/MYRCL62.BMP", 0},
    {"IMAGE/MYRCL63.BMP", 0},
    {"IMAGE/MYRCL64.BMP", 0},
    {"IMAGE/MYRCL65.BMP", 0},
    {"IMAGE/MYRCL66.BMP", 0},
    {"IMAGE/MYRCL51G.BMP", 0},
    {"IMAGE/MYRCL52G.BMP", 0},
    {"IMAGE/MYRCL53G.BMP", 0},
    {"IMAGE/MYRCL54G.BMP", 0},
    {"IMAGE/MYRCL55G.BMP", 0},
    {"IMAGE/MYRCL56G.BMP", 0},
    {"IMAGE/MYRCL57G.BMP", 0},
    {"IMAGE/MYRCL58G.BMP", 0},
    {"IMAGE/MYRCL59G.BMP", 0},
    {"IMAGE/MYRCL60G.BMP", 0},
    {"IMAGE/MYRCL61G.BMP", 0},
    {"IMAGE/MYRCL62G.BMP", 0},
    {"IMAGE/MYRCL63G.BMP", 0},
    {"IMAGE/MYRCL64G.BMP", 0},
    {"IMAGE/MYRCL65G.BMP", 0},
    {"IMAGE/MYRCL66G.BMP", 0},
    {"IMAGE/MYRCL51TH.BMP", 0},
    {"IMAGE/MYRCL52TH.BMP", 0},
    {"IMAGE/MYRCL53TH.BMP", 0},
    {"IMAGE/MYRCL54TH.BMP", 0},
    {"IMAGE/MYRCL55TH.BMP", 0},
    {"IMAGE/MYRCL56TH.BMP", 0},
    {"IMAGE/MYRCL57TH.BMP", 0},
    {"IMAGE/MYRCL58TH.BMP", 0},
    {"IMAGE/MYRCL59TH.BMP", 0},
    {"IMAGE/MYRCL60TH.BMP", 0},
    {"IMAGE/MYRCL61TH.BMP", 0},
    {"IMAGE/MYRCL62TH.BMP", 0},
    {"IMAGE/MYRCL63TH.BMP", 0},
    {"IMAGE/MYRCL64TH.BMP", 0},
    {"IMAGE/MYRCL65TH.BMP", 0},
    {"IMAGE/MYRCL66TH.BMP", 0},
    {"IMAGE/MYRCL67TH.BMP", 0},
    {"IMAGE/MYRCL68TH.BMP", 0},
    {"IMAGE/MYRCL69TH.BMP", 0},
    {"IMAGE/MYRCL70TH.BMP", 0},
    {"IMAGE/MYRCL71TH.BMP", 0},
    {"IMAGE/GFBAK1.BMP", 0},
    {"IMAGE/MYME1L1.BMP", 0},
    {"IMAGE/MYME1L2.BMP", 0},
    {"IMAGE/MYME1L3.BMP", 0},
    {"IMAGE/MYME1L4.BMP", 0},
    {"IMAGE/MYME1L5.BMP", 0},
    {"IMAGE/MYME1L6.BMP", 0},
    {"IMAGE/MYME1L7.BMP", 0},
    {"IMAGE/MYME1L8.BMP", 0},
    {"IMAGE/MYME1L9.BMP", 0},
    {"IMAGE/MYME1L10.BMP", 0},
    {"IMAGE/MYME1L11.BMP", 0},
    {"IMAGE/MYME1L12.BMP", 0},
    {"IMAGE/MYME1L13.BMP", 0},
    {"IMAGE/MYME1L14.BMP", 0},
    {"IMAGE/MYME1L15.BMP", 0},
    {"IMAGE/MYME1L16.BMP", 0},
    {"IMAGE/MYME1L17.BMP", 0},
    {"IMAGE/MYME1L18.BMP", 0},
    {"IMAGE/MYME1L19.BMP", 0},
    {"IMAGE/MYME1L20.BMP", 0},
    {"IMAGE/MYME1.BMP", 0},
    {"IMAGE/MYME1F1.BMP", 0},
    {"IMAGE/OPMY1.BMP", 0},
    {"IMAGE/FKYR1.BMP", 0},
    {"IMAGE/FBOM1.BMP", 0},
    {"IMAGE/MYMY.BMP", 0},
    {"IMAGE/MYEND.BMP", 0},
    {"IMAGE/MYENDF.BMP", 0},
    {"IMAGE/MYGOODN.BMP", 0},
    {"IMAGE/SUJI09.BMP", 0},
    {"IMAGE/SUJI09_2.BMP", 0},
    {"IMAGE/RANKING1.BMP", 0},
    {"IMAGE/HAHEN.BMP", 0},
    {"IMAGE/HAHEN2.BMP", 0},
    {"IMAGE/SFLHV1.BMP", 0},
    {"IMAGE/SFLHV2.BMP", 0},
    {"IMAGE/SFLH1.BMP", 0},
    {"IMAGE/MYME1B.BMP", 0},
    {"IMAGE/SFLH2.BMP", 0},
    {"IMAGE/SFLH3.BMP", 0},
    {"IMAGE/SFLH4.BMP", 0},
    {"IMAGE/SFLH5.BMP", 0},
    {"IMAGE/SFLH6.BMP", 0},
    {"IMAGE/SFLH7.BMP", 0},
    {"IMAGE/SFLH8.BMP", 0},
    {"IMAGE/SFLH11.BMP", 0},
    {"IMAGE/SFLH22.BMP", 0},
    {"IMAGE/SFLH33.BMP", 0},
    {"IMAGE/FLHST12.BMP", 0},
    {"IMAGE/FLHST11.BMP", 0},
    {"IMAGE/FLHST2.BMP", 0},
    {"IMAGE/FLHST22.BMP", 0},
    {"IMAGE/FLHST3.BMP", 0},
    {"IMAGE/FLHST33.BMP", 0},
    {"IMAGE/FLW1_3.BMP", 0},
    {"IMAGE/FLW2_1.BMP", 0},
    {"IMAGE/FLW3_2.BMP", 0},
    {"IMAGE/FLW11.BMP", 0},
    {"IMAGE/FLW22.BMP", 0},
    {"IMAGE/FLW33.BMP", 0},
    {"IMAGE/KYR1.BMP", 0},
    {"IMAGE/KYR2.BMP", 0},
    {"IMAGE/KYR11.BMP", 0},
    {"IMAGE/KYR22.BMP", 0},
    {"IMAGE/KYR3.BMP", 0},
    {"IMAGE/KYR4.BMP", 0},
    {"IMAGE/KYR5.BMP", 0},
    {"IMAGE/KYR6.BMP", 0},
    {"IMAGE/KYR7.BMP", 0},
    {"IMAGE/KYR8.BMP", 0},
    {"IMAGE/KYR10.BMP", 0},
    {"IMAGE/SPOWER1.BMP", 0},
    {"IMAGE/FBAK1.BMP", 0},
    {"IMAGE/ZAKU/SZAK1.BMP", 0},
    {"IMAGE/ZAKU/SZAK2.BMP", 0},
    {"IMAGE/ZAKU/SZAK3.BMP", 0},
    {"IMAGE/ZAKU/SZAK4.BMP", 0},
    {"IMAGE/ZAKU/SZAK5.BMP", 0},
    {"IMAGE/ZAKU/SZAK6.BMP", 0},
    {"IMAGE/ZAKU/SZAK7.BMP", 0},
    {"IMAGE/ZAKU/SZAK8.BMP", 0},
    {"IMAGE/ZAKU/SZAK9.BMP", 0},
    {"IMAGE/ZAKU/SZAK10.BMP", 0},
    {"IMAGE/VAL11.BMP", 0},
    {"IMAGE/VAL12.BMP", 0},
    {"IMAGE/VAL13.BMP", 0},
    {"IMAGE/VAL1.BMP", 0},
    {"IMAGE/VAL2.BMP", 0},
    {"IMAGE/VAL3.BMP", 0},
    {"IMAGE/RPANEL3R.BMP", 0},
    {"IMAGE/RPANEL2R.BMP", 0},
    {"IMAGE/BOSS/BOSS11.BMP", 0},
    {"IMAGE/BOSS/BOSS11_1.BMP", 0},
    {"IMAGE/BOSS/BOSS11_2.BMP", 0},
    {"IMAGE/BOSS/BOSS11_3.BMP", 0},
    {"IMAGE/BOSS/BOSS31.BMP", 0},
    {"IMAGE/BOSS/BOSS41.BMP", 0},
    {"IMAGE/BOSS/BOSS41_1.BMP", 0},
    {"IMAGE/BOSS/BOSS41_2.BMP", 0},
    {"IMAGE/BOSS/BOSS41_3.BMP", 0},
    {"IMAGE/BOSS/BOSS51.BMP", 0},
    {"IMAGE/BOSS/BOSS71.BMP", 0},
    {"IMAGE/BOSS/BOSS71_1.BMP", 0},
    {"IMAGE/BOSS/BOSS71_2.BMP", 0},
    {"IMAGE/BOSS/BOSS71_3.BMP", 0},
    {"IMAGE/BOSS/BOS111.BMP", 0},
    {"IMAGE/BOSS/BOS511.BMP", 0},
    {"IMAGE/VAL16241.BMP", 0},
    {"IMAGE/VAL20241.BMP", 0},
    {"IMAGE/VALL20.BMP", 0},
    {"IMAGE/VAL201.BMP", 0},
    {"IMAGE/VAL401.BMP", 0},
    {"IMAGE/VAL402.BMP", 0},
    {"IMAGE/VAL402.BMP", 0},
    {"IMAGE/VAL404.BMP", 0},
    {"IMAGE/VAL405.BMP", 0},
    {"IMAGE/VAL40L.BMP", 0},
    {"IMAGE/VAL40L1.BMP", 0},
    {"IMAGE/VAL40L2.BMP", 0},
    {"IMAGE/ZAL20.BMP", 0},
    {"IMAGE/VAL15L.BMP", 0},
    {"IMAGE/VAL151L.BMP", 0},
    {"IMAGE/VAL30L.BMP", 0},
    {"IMAGE/VAL20.BMP", 0},
    {"IMAGE/VALARM11.BMP", 0},
    {"IMAGE/VALARM12.BMP", 0},
    {"IMAGE/VALARM31.BMP", 0},
    {"IMAGE/VALARM32.BMP", 0},
    {"IMAGE/VALARM33.BMP", 0},
    {"IMAGE/VALARM34.BMP", 0},
    {"IMAGE/VALARM51.BMP", 0},
    {"IMAGE/VALARM70.BMP", 0},
    {"IMAGE/VALARM7.BMP", 0},
    {"IMAGE/VALARM71.BMP", 0},
    {"IMAGE/VALARM72.BMP", 0},
    {"IMAGE/VALARM73.BMP", 0},
    {"IMAGE/VALARM74.BMP", 0},
    {"IMAGE/VALARM75.BMP", 0},
    {"IMAGE/VAL20w.BMP", 0},
    {"IMAGE/VAL21w.BMP", 0},
    {"IMAGE/VAL30w.BMP", 0},
    {"IMAGE/VALL301.BMP", 0},
    {"IMAGE/VALL3011.BMP", 0},
    {"IMAGE/VALL3013.BMP", 0},
    {"IMAGE/VALL3014.BMP", 0},
    {"IMAGE/VALL3015.BMP", 0},
    {"IMAGE/VALL3016.BMP", 0},
    {"IMAGE/VAL3015A.BMP", 0},
    {"IMAGE/VAL3016A.BMP", 0},
    {"IMAGE/VALL3017.BMP", 0},
    {"IMAGE/VALL3018.BMP", 0},
    {"IMAGE/VAL3017A.BMP", 0},
    {"IMAGE/VAL3018A.BMP", 0},
    {"IMAGE/VALL302.BMP", 0},
    {"IMAGE/VALL3019.BMP", 0},
    {"IMAGE/VALL3020.BMP", 0},
    {"IMAGE/MESO1.BMP", 0},
    {"IMAGE/ZFIRE1.BMP", 0},
    {"IMAGE/ZFIRE2.BMP", 0},
    {"SOUND/SHOT.WAV", 1},
    {"SOUND/BOM.WAV", 1},
    {"IMAGE/BACK/Kiti01.BMP", 0},
    {"IMAGE/BACK/BBACK1S.BMP", 0},
    {"IMAGE/BACK/BBACK2S.BMP", 0},
    {"IMAGE/BACK/BBACK3S.BMP", 0},
    {"IMAGE/BACK/BBACK4S.BMP", 0},
    {"IMAGE/BACK/BBACK5S.BMP", 0},
    {"IMAGE/BACK/BBACK6S.BMP", 0},
    {"IMAGE/BACK/BBACK8S.BMP", 0},
    {"IMAGE/TITLEC.BMP", 0},
    {"IMAGE/QNCG1.BMP", 0},
    {"IMAGE/QNCG2.BMP", 0},
    {"IMAGE/LEVEL0.BMP", 0},
    {"IMAGE/LEVEL1.BMP", 0},
    {"IMAGE/CONTINU1.BMP", 0},
};

static_assert(sizeof(assetList) / sizeof(assetList[0]) == 240, "start-up loads 240 files");
