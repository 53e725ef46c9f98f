// The two songs, composed here as note tables: the stage music and the calmer
// ending music. Both loop: they end on the tonic, on a bar line, with every note
// released before the end of the track.
#pragma once

#include "ByteBuffer.h"

enum SongId : int { SONG_STAGE, SONG_ENDING, songCount };

struct SongFile {
    const char* path;  // relative to the asset folder, as the game opens it
    SongId song;
};

inline constexpr SongFile songFiles[songCount] = {
    {"MIDI/VOLTERN1.MID", SONG_STAGE},
    {"MIDI/VOLTERN2.MID", SONG_ENDING},
};

constexpr int songTicksPerQuarter = 480;

// The whole file; empty when a note table does not add up (a bar of the wrong
// length, a melody with more or fewer bars than chords, an unknown symbol).
Bytes BuildSong(SongId song);
