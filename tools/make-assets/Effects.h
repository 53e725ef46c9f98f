// The two sound effects, synthesised: a short laser shot and an explosion. Both
// restart on every play, so they start at full strength on their first samples.
#pragma once

#include "ByteBuffer.h"
#include "game/AssetList.h"

enum EffectId : int { EFFECT_SHOT, EFFECT_BLAST, effectCount };

constexpr int effectSampleRate = 22050;

struct EffectFile {
    AssetId asset;
    EffectId effect;
};

inline constexpr EffectFile effectFiles[effectCount] = {
    {AS_SOUND_SHOT, EFFECT_SHOT},
    {AS_SOUND_BOM, EFFECT_BLAST},
};

std::vector<int16_t> EffectSamples(EffectId effect);
Bytes BuildEffect(EffectId effect);
