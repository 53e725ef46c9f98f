// The synthesizer that sounds the sequencer's songs; platform-private. There
// is one for the program's life: its General MIDI bank is read once, on a
// thread of its own, after the audio device first opens, so opening or
// starting a song never waits for the bank. A song sounds through the
// mixer's music hook, beneath the voices' channels. Every call but the mix
// is made on the game's thread while the audio device is open.
#pragma once
#include <cstddef>
#include <cstdint>

namespace plat {

// Called when the audio device opens: the bank is to be read, at the
// device's rate, once start-up is over.
void PrepareSongSynthesizer();
// Starts reading the bank if the device has opened and it is not read yet:
// called when the game's loop first looks for messages (start-up is then
// over) and when a song is loaded, whichever comes first.
void BeginReadingBank();
// False once the bank is known not to load: no song can sound.
bool SongSynthesizerUsable();

// Called on the audio thread after every mix while a started song sounds:
// the frames it has sounded since its start, and whether its player has
// played its last event.
using SongProgress = void (*)(uint64_t framesSounded, bool lastEventPlayed);

// Makes the file the song, stopped. The caller keeps the bytes until it
// unloads the song.
void LoadSynthesizerSong(const uint8_t* bytes, size_t size, SongProgress progress);
void UnloadSynthesizerSong();
// Sounds the song from its start; a song started before the bank is ready
// starts when it is. False when the song cannot be started.
bool StartSynthesizerSong();
// Silences the song at once; it stays loaded.
void HaltSynthesizerSong();

}  // namespace plat
