// What a song change costs the frame that makes it: the stand-in stage song
// opened and closed, and started and stopped the way the game does (open,
// seek, play, then stop and close), with the effects holding the audio
// device open as they do in a game. The dummy audio driver mixes in real
// time on its own thread meanwhile.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchScreen.h"
#include "engine/kvSound.h"
#include "engine/kvSystem.h"
#include "platform/Sequencer.h"

namespace {

bool OpenSoundForBench(benchmark::State& state) {
    if (!OpenBenchScreen()) {
        state.SkipWithError("no display");
        return false;
    }
    if (kvSound::Init() != 1) {
        state.SkipWithError("no audio device");
        return false;
    }
    return true;
}

void BM_SongOpenAndClose(benchmark::State& state) {
    if (!OpenSoundForBench(state)) return;
    const std::string open =
        std::string("open \"") + kvSystem::ExeDirectory() + "MIDI/VOLTERN1.MID\" type sequencer alias midi";
    for (auto _ : state) {
        if (plat::SendSequencerCommand(open.c_str(), nullptr, 0) != plat::sequencerOk) {
            state.SkipWithError("the song does not open");
            break;
        }
        plat::SendSequencerCommand("close midi", nullptr, 0);
    }
}
BENCHMARK(BM_SongOpenAndClose)->Unit(benchmark::kMillisecond);

void BM_SongStartAndStop(benchmark::State& state) {
    if (!OpenSoundForBench(state)) return;
    kvSound::ResetMidi();
    for (auto _ : state) {
        kvSound::PlayMidi("MIDI/VOLTERN1.MID", 1);
        kvSound::StopMidi();
    }
}
BENCHMARK(BM_SongStartAndStop)->Unit(benchmark::kMillisecond);

}  // namespace
