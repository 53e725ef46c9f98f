#include "Songs.h"

#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>

#include "MidiWriter.h"

namespace {

constexpr uint32_t ticksPerStep = songTicksPerQuarter / 4;  // a sixteenth note
constexpr int stepsPerBar = 16;
constexpr uint32_t releaseGap = 12;  // ticks of air before the next note

// Drum kit notes of General MIDI.
constexpr int kickNote = 36;
constexpr int crashNote = 49;

// One bar of accompaniment, as 16 steps per voice.
// Drum lines: 'X' accent, 'x' normal, 'o' soft, '.' silent.
// Chord lines, relative to the bar's chord: '1' root, '3' third, '5' fifth,
// '8' octave, 'T' the triad, '-' holds the note before, '.' silent.
struct Groove {
    const char* kick;
    const char* snare;
    const char* hat;
    int snareNote;
    int hatNote;
    const char* bass;
    const char* arp;
    const char* pad;
};

struct Section {
    const char* chords;  // one chord a bar, e.g. "Am F C G"
    const char* melody;  // bars split by '|', notes as "A5/4" (name, octave, sixteenths), rests "-/4"
    int groove;          // for every bar but the last
    int lastGroove;      // for the last bar: a fill, or the closing bar of the song
    int crash;           // 1: a crash cymbal opens the section
};

enum Voice : int { VOICE_MELODY, VOICE_ARP, VOICE_PAD, VOICE_BASS, VOICE_DRUMS, voiceCount };

struct VoiceSetup {
    int channel;
    int program;  // General MIDI, counted from 0
    int volume;
    int pan;
    int velocity;   // drums: scale in percent
    int octaveBase; // MIDI note of C of the voice's octave (melody: transposition in semitones)
};

struct SongPlan {
    int beatsPerMinute;
    VoiceSetup voices[voiceCount];
    const Groove* grooves;
    int grooveCount;
    const Section* sections;
    int sectionCount;
};

// ---- Stage music: A minor, driving, 152 beats a minute, 40 bars. ----

constexpr Groove stageGrooves[] = {
    // 0 intro: kick and hats over the bass
    {"x.......x.......", "................", "..x...x...x...x.", 38, 42,
     "1.1.1.1.1.1.1.1.", "................", "T---------------"},
    // 1 drive
    {"x...x...x...x...", "....X.......X...", "x.x.x.x.x.x.x.x.", 38, 42,
     "1.181.1.1.181.5.", "1358135813581358", "T---------------"},
    // 2 fill into the next section
    {"x...x...x.x.x...", "....X...x.xxXxXX", "x.x.x.x.x.x.....", 38, 42,
     "1.181.1.1.181.5.", "1358135813581358", "T-------T-------"},
    // 3 bridge, half-time
    {"x.........x.....", "........X.......", "x.x.x.x.x.x.x.x.", 38, 42,
     "1-------5-------", "1.3.5.8.5.3.1.3.", "T---------------"},
    // 4 closing bar: one hit, then everything rings to the bar line
    {"X...............", "X...............", "................", 38, 42,
     "1---------------", "................", "T---------------"},
};

constexpr Section stageSections[] = {
    {"Am Am F G", "-/16|-/16|-/16|-/8 D5/2 E5/2 G5/2 B5/2", 0, 2, 0},
    {"Am F C G Am F G E",
     "A5/6 E5/2 A5/4 C6/4|C6/2 B5/2 A5/4 F5/8|G5/6 E5/2 G5/4 C6/4|B5/4 A5/2 G5/2 D5/8|"
     "A5/6 E5/2 A5/4 C6/4|D6/4 C6/2 A5/2 F5/4 A5/4|G5/4 B5/4 D6/4 B5/4|G#5/6 E5/2 B4/8",
     1, 2, 1},
    {"Am F C G Am F G E",
     "A5/4 C6/4 E6/4 C6/4|F6/6 E6/2 C6/4 A5/4|G5/4 C6/4 E6/4 G6/4|F6/6 D6/2 B5/8|"
     "C6/4 B5/2 A5/2 E5/4 A5/4|F5/4 A5/4 C6/4 F6/4|E6/4 D6/4 B5/4 G5/4|E5/2 G#5/2 B5/2 E6/2 G#6/8",
     1, 2, 1},
    {"Dm G C Am Dm E Am E",
     "D6/8 F6/4 A6/4|G6/8 F6/4 D6/4|E6/8 G6/4 E6/4|C6/12 A5/4|"
     "D6/4 A5/4 F6/4 D6/4|E6/8 B5/4 G#5/4|A5/4 C6/4 E6/4 A6/4|G#6/8 -/4 E5/4",
     3, 2, 1},
    {"Am F C G Am F G E",
     "A5/6 E5/2 A5/4 C6/4|C6/2 B5/2 A5/4 F5/8|G5/6 E5/2 G5/4 C6/4|B5/4 A5/2 G5/2 D5/8|"
     "A5/6 E5/2 A5/4 C6/4|D6/4 C6/2 A5/2 F5/4 A5/4|G5/4 B5/4 D6/4 B5/4|G#5/6 E5/2 B4/8",
     1, 2, 1},
    {"F G E Am", "A5/4 C6/4 F6/8|G6/4 F6/4 D6/8|E6/4 D6/4 B5/4 G#5/4|A5/16", 1, 4, 1},
};

// ---- Ending music: C major, gentle, 84 beats a minute, 24 bars. ----

constexpr Groove endingGrooves[] = {
    // 0 calm: ride, side stick, piano in eighths
    {"x.......x.......", "....o.......o...", "x...x...x...x...", 37, 51,
     "1-------5-------", "1.5.8.5.3.5.8.5.", "T---------------"},
    // 1 lift
    {"x.....x.x.......", "....x.......x...", "x.x.x.x.x.x.x.x.", 37, 51,
     "1-----5-8-----5-", "1.3.5.8.8.5.3.1.", "T---------------"},
    // 2 closing bar
    {"x...............", "................", "x...............", 37, 51,
     "1---------------", "1.3.5.8---------", "T---------------"},
};

constexpr Section endingSections[] = {
    {"C Am F G Em Am F G",
     "E5/8 G5/4 E5/4|C5/8 E5/4 A5/4|A5/6 G5/2 F5/4 A5/4|G5/12 -/4|"
     "G5/8 B5/4 G5/4|E5/8 A5/4 C6/4|C6/6 B5/2 A5/4 F5/4|D5/12 -/4",
     0, 0, 0},
    {"F G Em Am Dm G C C",
     "A5/8 C6/8|B5/8 D6/8|E6/6 D6/2 B5/8|C6/12 -/4|F5/4 A5/4 D6/4 C6/4|B5/8 G5/8|E5/4 G5/4 C6/8|-/16",
     1, 1, 1},
    {"C Am F G F G C C",
     "E5/8 G5/4 E5/4|C5/8 E5/4 A5/4|A5/6 G5/2 F5/4 A5/4|B5/8 D6/8|C6/6 A5/2 F5/8|D5/4 G5/4 B5/8|C6/16|-/16",
     0, 2, 1},
};

constexpr SongPlan songPlans[songCount] = {
    {152,
     {{0, 80, 96, 64, 100, -12},   // melody: square lead
      {1, 81, 52, 40, 70, 60},     // arpeggio: saw lead, quiet
      {2, 50, 72, 88, 70, 48},     // pad: synth strings
      {3, 38, 110, 64, 105, 36},   // bass: synth bass
      {drumChannel, 0, 104, 64, 100, 0}},
     stageGrooves, static_cast<int>(std::size(stageGrooves)),
     stageSections, static_cast<int>(std::size(stageSections))},
    {84,
     {{0, 73, 100, 60, 92, 0},     // melody: flute
      {1, 0, 70, 76, 64, 60},      // arpeggio: piano
      {2, 89, 70, 52, 60, 48},     // pad: warm pad
      {3, 32, 96, 64, 90, 36},     // bass: acoustic bass
      {drumChannel, 0, 70, 64, 70, 0}},
     endingGrooves, static_cast<int>(std::size(endingGrooves)),
     endingSections, static_cast<int>(std::size(endingSections))},
};

// Pitch class of a note letter, or -1.
int LetterPitch(char letter)
{
    static constexpr int classes[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (letter < 'A' || letter > 'G')
        return -1;
    return classes[letter - 'A'];
}

// Reads an accidental after a letter: '#' up, 'b' down.
int Accidental(const char*& p)
{
    if (*p == '#') {
        ++p;
        return 1;
    }
    if (*p == 'b') {
        ++p;
        return -1;
    }
    return 0;
}

struct Chord {
    int root;  // pitch class
    int third; // 3 minor, 4 major
};

// Splits on a separator character; empty pieces are dropped.
std::vector<std::string> Split(const char* text, char separator)
{
    std::vector<std::string> pieces;
    std::string piece;
    for (const char* p = text;; ++p) {
        if (*p == separator || *p == '\0') {
            size_t first = piece.find_first_not_of(' ');
            if (first != std::string::npos)
                pieces.push_back(piece.substr(first, piece.find_last_not_of(' ') - first + 1));
            piece.clear();
            if (*p == '\0')
                break;
        } else {
            piece.push_back(*p);
        }
    }
    return pieces;
}

bool ParseChord(const std::string& name, Chord& chord)
{
    const char* p = name.c_str();
    int root = LetterPitch(*p);
    if (root < 0)
        return false;
    ++p;
    root += Accidental(p);
    chord.root = (root + 12) % 12;
    chord.third = 4;
    if (*p == 'm') {
        chord.third = 3;
        ++p;
    }
    return *p == '\0';
}

// "A5/4" -> MIDI note 81 for 4 steps; "-/4" -> a rest (note -1).
bool ParseMelodyNote(const std::string& token, int& note, int& steps)
{
    const char* p = token.c_str();
    if (*p == '-') {
        note = -1;
        ++p;
    } else {
        int pitch = LetterPitch(*p);
        if (pitch < 0)
            return false;
        ++p;
        pitch += Accidental(p);
        if (*p < '0' || *p > '9')
            return false;
        note = 12 * (*p - '0' + 1) + pitch;
        ++p;
    }
    if (*p != '/')
        return false;
    steps = std::atoi(p + 1);
    return steps > 0;
}

// The notes a chord-line symbol stands for; returns how many.
int ChordTones(char symbol, const Chord& chord, int octaveBase, int tones[3])
{
    int root = octaveBase + chord.root;
    switch (symbol) {
    case '1': tones[0] = root; return 1;
    case '3': tones[0] = root + chord.third; return 1;
    case '5': tones[0] = root + 7; return 1;
    case '8': tones[0] = root + 12; return 1;
    case 'T':
        tones[0] = root;
        tones[1] = root + chord.third;
        tones[2] = root + 7;
        return 3;
    default: return 0;
    }
}

// Steps a note started at `step` lasts: itself plus the '-' marks after it.
int HeldSteps(const char* line, int step)
{
    int steps = 1;
    while (step + steps < stepsPerBar && line[step + steps] == '-')
        ++steps;
    return steps;
}

bool IsLine(const char* line)
{
    return std::strlen(line) == stepsPerBar;
}

bool AddChordLine(MidiTrack& track, uint32_t barTick, const char* line, const Chord& chord,
                  const VoiceSetup& voice)
{
    if (!IsLine(line))
        return false;
    for (int step = 0; step < stepsPerBar; ++step) {
        char symbol = line[step];
        if (symbol == '.' || symbol == '-')
            continue;
        int tones[3];
        int count = ChordTones(symbol, chord, voice.octaveBase, tones);
        if (count == 0)
            return false;
        uint32_t length = HeldSteps(line, step) * ticksPerStep - releaseGap;
        for (int i = 0; i < count; ++i)
            AddNote(track, barTick + step * ticksPerStep, length, voice.channel, tones[i], voice.velocity);
    }
    return true;
}

bool AddDrumLine(MidiTrack& track, uint32_t barTick, const char* line, int note, const VoiceSetup& voice)
{
    if (!IsLine(line))
        return false;
    for (int step = 0; step < stepsPerBar; ++step) {
        int velocity = 0;
        switch (line[step]) {
        case 'X': velocity = 115; break;
        case 'x': velocity = 90; break;
        case 'o': velocity = 60; break;
        case '.': break;
        default: return false;
        }
        if (velocity > 0)
            AddNote(track, barTick + step * ticksPerStep, ticksPerStep - releaseGap, voice.channel, note,
                    velocity * voice.velocity / 100);
    }
    return true;
}

bool AddMelodyBar(MidiTrack& track, uint32_t barTick, const std::string& bar, const VoiceSetup& voice)
{
    int step = 0;
    for (const std::string& token : Split(bar.c_str(), ' ')) {
        int note = 0;
        int steps = 0;
        if (!ParseMelodyNote(token, note, steps))
            return false;
        if (note >= 0)
            AddNote(track, barTick + step * ticksPerStep, steps * ticksPerStep - releaseGap, voice.channel,
                    note + voice.octaveBase, voice.velocity);
        step += steps;
    }
    return step == stepsPerBar;
}

void SetUpVoice(MidiTrack& track, const VoiceSetup& voice)
{
    AddProgram(track, 0, voice.channel, voice.program);
    AddController(track, 0, voice.channel, 7, voice.volume);   // channel volume
    AddController(track, 0, voice.channel, 10, voice.pan);     // pan
    AddController(track, 0, voice.channel, 91, 40);            // reverb send
}

}  // namespace

Bytes BuildSong(SongId song)
{
    const SongPlan& plan = songPlans[song];
    std::vector<MidiTrack> tracks(1 + voiceCount);
    AddTempo(tracks[0], 0, 60000000u / static_cast<uint32_t>(plan.beatsPerMinute));
    AddTimeSignature(tracks[0], 0, 4, 2);
    for (int v = 0; v < voiceCount; ++v)
        SetUpVoice(tracks[1 + v], plan.voices[v]);
    MidiTrack& melody = tracks[1 + VOICE_MELODY];
    MidiTrack& drums = tracks[1 + VOICE_DRUMS];
    const VoiceSetup& drumVoice = plan.voices[VOICE_DRUMS];

    uint32_t barTick = 0;
    for (int s = 0; s < plan.sectionCount; ++s) {
        const Section& section = plan.sections[s];
        std::vector<std::string> chords = Split(section.chords, ' ');
        std::vector<std::string> bars = Split(section.melody, '|');
        if (chords.size() != bars.size())
            return {};
        for (size_t b = 0; b < chords.size(); ++b) {
            Chord chord{};
            int grooveIndex = b + 1 == chords.size() ? section.lastGroove : section.groove;
            if (!ParseChord(chords[b], chord) || grooveIndex < 0 || grooveIndex >= plan.grooveCount)
                return {};
            const Groove& groove = plan.grooves[grooveIndex];
            bool ok = AddMelodyBar(melody, barTick, bars[b], plan.voices[VOICE_MELODY]) &&
                      AddChordLine(tracks[1 + VOICE_ARP], barTick, groove.arp, chord, plan.voices[VOICE_ARP]) &&
                      AddChordLine(tracks[1 + VOICE_PAD], barTick, groove.pad, chord, plan.voices[VOICE_PAD]) &&
                      AddChordLine(tracks[1 + VOICE_BASS], barTick, groove.bass, chord, plan.voices[VOICE_BASS]) &&
                      AddDrumLine(drums, barTick, groove.kick, kickNote, drumVoice) &&
                      AddDrumLine(drums, barTick, groove.snare, groove.snareNote, drumVoice) &&
                      AddDrumLine(drums, barTick, groove.hat, groove.hatNote, drumVoice);
            if (!ok)
                return {};
            if (b == 0 && section.crash)
                AddNote(drums, barTick, ticksPerStep * 4, drumChannel, crashNote, 100 * drumVoice.velocity / 100);
            barTick += stepsPerBar * ticksPerStep;
        }
    }
    return EncodeMidiFile(1, songTicksPerQuarter, tracks, barTick);
}
