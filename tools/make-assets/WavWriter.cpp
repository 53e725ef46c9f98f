#include "WavWriter.h"

Bytes EncodeWav(const std::vector<int16_t>& samples, int sampleRate)
{
    const uint32_t channels = 1;
    const uint32_t bytesPerSample = 2;
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size()) * bytesPerSample;
    Bytes out;
    out.reserve(wavHeaderBytes + dataBytes);
    AppendTag(out, "RIFF");
    AppendLe32(out, 36 + dataBytes);
    AppendTag(out, "WAVE");
    AppendTag(out, "fmt ");
    AppendLe32(out, 16);
    AppendLe16(out, 1);  // PCM
    AppendLe16(out, channels);
    AppendLe32(out, static_cast<uint32_t>(sampleRate));
    AppendLe32(out, static_cast<uint32_t>(sampleRate) * channels * bytesPerSample);
    AppendLe16(out, channels * bytesPerSample);  // block align
    AppendLe16(out, bytesPerSample * 8);
    AppendTag(out, "data");
    AppendLe32(out, dataBytes);
    for (int16_t s : samples)
        AppendLe16(out, static_cast<uint16_t>(s));
    return out;
}
