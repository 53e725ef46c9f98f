// The sequencer: plays MIDI songs from files, driven by command strings.
// It understands exactly these, where the song's alias is "midi":
//
//   open "<path>" type sequencer alias midi   load the song, stopped at its start
//   seek midi to start                        stop and go back to the start
//   play midi notify                          play from the start; the song's
//                                             natural end (its last event)
//                                             posts msgSequencerNotify (wParam
//                                             sequencerNotifySuccessful); a
//                                             play that cannot sound on (the
//                                             bank failed after it began)
//                                             stops and posts it with
//                                             sequencerNotifyFailure
//   stop midi                                 stop (the next play starts over)
//   close midi                                stop and unload
//   status midi mode                          reply "playing" or "stopped"
//
// Any other command, a second open, or a command while no song is open fails
// and changes nothing; so does opening a missing or damaged file, a song
// timed by a time code (SMPTE), which the synthesizer cannot play, or any
// song once the bank has failed. Stopping, seeking or closing a song never
// posts a notice. Songs play through the General MIDI bank TimGM6mb, whatever
// else is installed.
#pragma once

namespace plat {

enum SequencerResult : int {
    sequencerOk = 0,
    sequencerUnknownCommand,
    sequencerNoSong,       // no song is open under the alias
    sequencerAlreadyOpen,  // the alias is taken
    sequencerCannotOpen,   // missing or damaged file, or no audio device
    sequencerCannotPlay,
};

// Runs one command; the reply (empty unless the command has one) is cut to
// replySize - 1 characters. reply may be nullptr.
int SendSequencerCommand(const char* command, char* reply, int replySize);

// Every command sent, in order; the first sequencerLogCapacity since the last
// clear are kept.
constexpr int sequencerLogCapacity = 64;
constexpr int sequencerCommandLength = 256;
int SequencerLogCount();
const char* SequencerLogEntry(int index);  // "" when not kept
void ClearSequencerLog();

}  // namespace plat
