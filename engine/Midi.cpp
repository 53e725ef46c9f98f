// Songs: one at a time under the sequencer alias "midi". The sequencer's
// results are not looked at: a song that cannot be opened or played is
// simply not heard, and the later commands for it fail harmlessly.
#include "engine/kvSound.h"
#include "engine/kvSystem.h"
#include "platform/Sequencer.h"

int midiOpen = 0;
int midiLoop = 1;

namespace {

void Send(const char* command) { plat::SendSequencerCommand(command, nullptr, 0); }

}  // namespace

void kvSound::PlayMidi(const char* file, int loop) {
    char command[commandBufferSize];
    kvSystem::FormatCommand(command, "open \"%s%s\" type sequencer alias midi", kvSystem::ExeDirectory(), file);
    if (midiOpen == 1) kvSound::StopMidi();
    Send(command);
    Send("seek midi to start");
    Send("play midi notify");
    midiOpen = 1;
    midiLoop = loop;
}

void kvSound::StopMidi() {
    if (midiOpen != 1) return;
    Send("stop midi");
    Send("close midi");
    midiOpen = 0;
}

void kvSound::MidiEnded() {
    if (midiLoop == 1) {
        Send("seek midi to start");
        Send("play midi notify");
    } else {
        kvSound::StopMidi();
    }
}

void kvSound::ResetMidi() {
    midiOpen = 0;
    midiLoop = 1;
}
