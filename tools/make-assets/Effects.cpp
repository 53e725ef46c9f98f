#include "Effects.h"

#include <cmath>

#include "Canvas.h"
#include "WavWriter.h"

namespace {

constexpr float twoPi = 6.28318530718f;

// How each effect is made: a falling tone plus filtered noise under an
// exponential decay. The first 2 ms ramp up (a click-free but hard attack),
// the last 8 ms ramp down to silence.
struct EffectRecipe {
    float seconds;
    float toneStart;   // Hz
    float toneEnd;     // Hz
    float toneLevel;
    float noiseLevel;
    float noiseSmooth; // 0: white noise, toward 1: darker rumble
    float decay;       // envelope time constant, seconds
    uint32_t seed;
};

constexpr EffectRecipe recipes[effectCount] = {
    {0.10f, 1900.0f, 420.0f, 0.75f, 0.15f, 0.2f, 0.045f, 0x5107u},   // shot: a bright falling zap
    {0.40f, 110.0f, 38.0f, 0.55f, 0.85f, 0.82f, 0.13f, 0xB0B0u},     // explosion: thump and rumble
};

}  // namespace

std::vector<int16_t> EffectSamples(EffectId effect)
{
    const EffectRecipe& recipe = recipes[effect];
    const int count = static_cast<int>(recipe.seconds * effectSampleRate);
    const int attack = effectSampleRate / 500;
    const int release = effectSampleRate / 125;
    std::vector<int16_t> samples(static_cast<size_t>(count));
    Rng rng{recipe.seed};
    float phase = 0.0f;
    float noise = 0.0f;
    for (int i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / effectSampleRate;
        float progress = static_cast<float>(i) / count;
        float frequency = recipe.toneStart * std::pow(recipe.toneEnd / recipe.toneStart, progress);
        phase += twoPi * frequency / effectSampleRate;
        if (phase > twoPi)
            phase -= twoPi;
        // A square-ish tone: a sine pushed into clipping for some bite.
        float tone = std::tanh(3.0f * std::sin(phase));
        noise = noise * recipe.noiseSmooth + RandomRange(rng, -1.0f, 1.0f) * (1.0f - recipe.noiseSmooth);
        float envelope = std::exp(-t / recipe.decay);
        if (i < attack)
            envelope *= static_cast<float>(i + 1) / attack;
        if (i >= count - release)
            envelope *= static_cast<float>(count - i) / release;
        float noiseGain = recipe.noiseSmooth > 0.5f ? 3.0f : 1.0f;  // dark noise is quieter
        float value = envelope * (recipe.toneLevel * tone + recipe.noiseLevel * noiseGain * noise);
        value = std::tanh(value);
        samples[static_cast<size_t>(i)] = static_cast<int16_t>(std::lround(value * 30000.0f));
    }
    return samples;
}

Bytes BuildEffect(EffectId effect)
{
    return EncodeWav(EffectSamples(effect), effectSampleRate);
}
