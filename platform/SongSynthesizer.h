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
// device's rate, once the game's first frames are on screen.
void PrepareSongSynthesizer();
// Starts reading the bank if the device has opened and it is not read yet:
// called when the game's loop looks for messages once its first frames are
// on screen (see PeekMessage), and when a song is loaded, whichever comes
// first.
void BeginReadingBank();
// False once the bank is known not to load: no song can sound.
bool SongSynthesizerUsable();

// Called on the audio thread after every mix while a started song sounds:
// the frames it has sounded since its start, and whether its player has
// played its last event.
using SongProgress = void (*)(uint64_t framesSounded, bool lastEventPlayed);
// Called once when a started song cannot sound on (the bank failed after it
// was started, or its player could not be made); the song has then stopped.
// On the loader's or the audio thread.
using SongFailure = void (*)();

// Makes the file the song, stopped. The caller keeps the bytes until it
// unloads the song.
void LoadSynthesizerSong(const uint8_t* bytes, size_t size, SongProgress progress, SongFailure failure);
void UnloadSynthesizerSong();
// Sounds the song from its start; a song started before the bank is ready
// starts when it is. False when the song cannot be started (the bank failed).
bool StartSynthesizerSong();
// Silences the song at once; it stays loaded.
void HaltSynthesizerSong();

// The synthesizer library's own messages go through the program, not
// straight to standard error: a damaged song can make the library repeat a
// warning on every mix, thousands of times. Each kind of message (the same
// text but for its numbers, such as a channel and a key) is printed once a
// song, so such a song costs a few lines. Taken over with the first read of
// the bank; the count starts afresh with every song loaded.
void RouteSynthesizerMessages();
void BeginSynthesizerMessagesOfSong();
// Prints one message on standard error unless one of its kind was printed
// since the song was loaded (at most synthesizerMessageKinds kinds a song).
// `level` is the library's: 0 panic, 1 error, 2 warning, 3 information,
// 4 debug (never printed, as in the library's own release builds). Any thread.
void PrintSynthesizerMessage(int level, const char* message);
constexpr int synthesizerMessageKinds = 32;

// For tests: whether the bank has been read and the synthesizer made, and
// the frames that songs have sounded since the program started (every mix
// of a started song adds its frames).
bool SongBankReady();
uint64_t SongFramesMixed();

// For tests, while no song is loaded: waits for a read of the bank under
// way to end, drops the synthesizer and reads the bank at `path` (nullptr:
// the General MIDI one) when a song next needs it.
void ReadSongBankAnew(const char* path);
// For tests: while held, a read of the bank keeps its outcome back, so a
// song can be opened and started before the bank has failed.
void HoldSongBankOutcome(bool hold);

}  // namespace plat
