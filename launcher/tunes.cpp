// The seven tunes, one for each table's theme. Four bars of eight steps each.
#include "launcher/tune.h"

namespace launcher {
namespace {

constexpr TunePart lead(Waveform w, std::string_view notes, float level = 0.16f) {
  TunePart p;
  p.waveform = w;
  p.level = level;
  p.position = 0.4f;
  p.notes = notes;
  return p;
}

constexpr TunePart bass(Waveform w, std::string_view notes, float level = 0.14f) {
  TunePart p;
  p.waveform = w;
  p.duty = 64;
  p.level = level;
  p.position = 0.55f;
  p.decay_ms = 120;
  p.sustain = 120;
  p.notes = notes;
  return p;
}

constexpr TunePart drums(std::string_view notes, float level = 0.09f) {
  TunePart p;
  p.waveform = Waveform::kNoise;
  p.level = level;
  p.position = 0.6f;
  p.attack_ms = 1;
  p.decay_ms = 60;
  p.sustain = 0;
  p.release_ms = 10;
  p.notes = notes;
  return p;
}

constexpr TunePart with_vibrato(TunePart p, uint8_t cents, uint8_t hz) {
  p.vibrato_cents = cents;
  p.vibrato_hz = hz;
  return p;
}

constexpr TunePart plucked(TunePart p) {
  p.decay_ms = 160;
  p.sustain = 30;
  return p;
}

// Fantasy: a dorian air on a soft flute-like triangle over a slow bass.
constexpr TuneScore kTable1{
    "dragon air", 180,
    {with_vibrato(lead(Waveform::kTriangle,
                       "D5:2 A4 D5 E5:2 F5 E5 | D5:2 C5 A4 G4:2 A4:2 | "
                       "F4 G4 A4 C5 D5:2 E5 F5 | E5 D5 C5 E5 D5:4", 0.2f), 12, 5),
     bass(Waveform::kSquare, "D3:4 A2:4 | C3:4 G2:4 | F2:4 C3:4 | A2:4 D3:4", 0.1f),
     drums("C2 - A7 - C2 C2 A7 - | C2 - A7 - C2 C2 A7 - | C2 - A7 - C2 C2 A7 - | C2 - A7 - C2 C2 A7 -")}};

// Space: arpeggios on a buzzing sawtooth, a pulsing bass.
constexpr TuneScore kTable2{
    "orbit", 130,
    {with_vibrato(lead(Waveform::kSawtooth,
                       "A4 C5 E5 A5 G5 E5 C5 E5 | F4 A4 C5 F5 E5 C5 A4 C5 | "
                       "G4 B4 D5 G5 F5 D5 B4 D5 | E4 G#4 B4 E5 D5 B4 G#4 B4", 0.12f), 20, 6),
     bass(Waveform::kSquare,
          "A2:2 A2 A3 A2:2 A2 A3 | F2:2 F2 F3 F2:2 F2 F3 | G2:2 G2 G3 G2:2 G2 G3 | "
          "E2:2 E2 E3 E2:2 E2 E3"),
     drums("C2 - A7 - C2 A7 A7 - | C2 - A7 - C2 A7 A7 - | C2 - A7 - C2 A7 A7 - | C2 - A7 - C2 A7 A7 -")}};

// Greek myth: a phrygian lyre, plucked, over a frame drum.
constexpr TuneScore kTable3{
    "lyre", 200,
    {plucked(lead(Waveform::kTriangle,
                  "E4 F4 G4 A4 B4:2 A4 G4 | F4:2 G4 F4 E4:4 | E4 F4 G4 B4 C5:2 B4 A4 | "
                  "G4 F4 G4 F4 E4:4", 0.22f)),
     bass(Waveform::kTriangle, "E2:4 B2:4 | D3:4 E2:4 | C3:4 A2:4 | D3:4 E2:4", 0.18f),
     drums("C2 - - C2 A6 - C2 - | C2 - - C2 A6 - C2 - | C2 - - C2 A6 - C2 - | C2 - - C2 A6 - C2 -")}};

// Lanes and ramps: a bright major arcade run.
constexpr TuneScore kTable4{
    "fast lane", 120,
    {lead(Waveform::kSquare,
          "C5 E5 G5 C6 G5 E5 C5 E5 | D5 F5 A5 D6 A5 F5 D5 F5 | E5 G5 B5 E6 D6 B5 G5 B5 | "
          "C6 G5 E5 G5 C6:4", 0.11f),
     bass(Waveform::kSquare,
          "C3 C3 G2 G2 C3 C3 G2 G2 | D3 D3 A2 A2 D3 D3 A2 A2 | E3 E3 B2 B2 G2 G2 B2 B2 | "
          "C3 C3 G2 G2 C3:4"),
     drums("C2 A7 G5 A7 C2 A7 G5 A7 | C2 A7 G5 A7 C2 A7 G5 A7 | C2 A7 G5 A7 C2 A7 G5 A7 | "
           "C2 A7 G5 A7 C2 A7 G5 A7")}};

// Pool hall: soft vibes over a walking bass and brushes.
constexpr TuneScore kTable5{
    "side pocket", 170,
    {plucked(lead(Waveform::kSine,
                  "A4 C5 F5:2 E5 D5 C5:2 | Bb4 D5 F5:2 E5 C5 A4:2 | G4 Bb4 D5 C5 Bb4 A4 G4:2 | "
                  "F4 A4 C5 E5 F5:4", 0.24f)),
     bass(Waveform::kTriangle,
          "F2:2 A2:2 C3:2 D3:2 | Bb2:2 D3:2 F3:2 D3:2 | C3:2 E3:2 G3:2 E3:2 | F2:2 C3:2 F2:4", 0.2f),
     drums("A7 - A7 A7 A7 - A7 A7 | A7 - A7 A7 A7 - A7 A7 | A7 - A7 A7 A7 - A7 A7 | A7 - A7 A7 A7 - A7 A7",
           0.05f)}};

// Swords: a minor march with a driving drum.
constexpr TuneScore kTable6{
    "blade march", 140,
    {lead(Waveform::kSquare,
          "G4:2 G4 A4 Bb4:2 A4 G4 | D5:2 C5 Bb4 A4:4 | G4:2 Bb4 D5 G5:2 F5 D5 | "
          "Eb5 D5 C5 A4 G4:4", 0.11f),
     bass(Waveform::kSquare,
          "G2 G2 G3 G2 G2 G2 G3 G2 | D2 D2 D3 D2 D2 D2 D3 D2 | Eb2 Eb2 Eb3 Eb2 Eb2 Eb2 Eb3 Eb2 | "
          "D2 D2 D3 D2 G2:4"),
     drums("C2 C2 G5 - C2 - G5 C2 | C2 C2 G5 - C2 - G5 C2 | C2 C2 G5 - C2 - G5 C2 | C2 C2 G5 - C2 - G5 C2",
           0.11f)}};

// Ghosts: a slow wavering minor line with a tritone in the bass.
constexpr TuneScore kTable7{
    "haunt", 240,
    {with_vibrato(lead(Waveform::kSine,
                       "D5:2 F5 E5 D5:2 C#5 D5 | Bb4:2 A4 G#4 A4:4 | D5:2 F5 A5 G#5:2 F5 E5 | "
                       "F5 E5 D5 C#5 D5:4", 0.22f), 35, 5),
     bass(Waveform::kTriangle, "D2:4 A2:4 | G2:4 A2:4 | D2:4 G#2:4 | A2:4 D2:4", 0.2f),
     drums("C2 - - - - - A6 - | C2 - - - - - A6 - | C2 - - - - - A6 - | C2 - - - - - A6 -", 0.07f)}};

constexpr const TuneScore* kTunes[7] = {&kTable1, &kTable2, &kTable3, &kTable4,
                                        &kTable5, &kTable6, &kTable7};

}  // namespace

const TuneScore& tune_for_table(int table) { return *kTunes[table >= 1 && table <= 7 ? table - 1 : 0]; }

}  // namespace launcher
