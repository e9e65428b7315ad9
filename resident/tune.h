// The driver's music: one short tune per table, written as note text, compiled at start and
// played in a loop while the table has the music on.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "resident/effect_record.h"
#include "resident/synth.h"

namespace launcher {

// One line of a tune: its sound and its notes. Notes are separated by blanks: a pitch such as
// "C4", "F#3" or "Bb2" ("A4" is 440 Hz), or "-" for a rest, optionally followed by ":n" for n
// steps (one step by default); "|" marks a bar and is skipped. A noise line uses the pitch as
// the rate at which its noise changes (low: a thump, high: a hiss).
struct TunePart {
  Waveform waveform = Waveform::kSquare;
  uint8_t duty = 128;
  float level = 0.2f;
  float position = 0.5f;  // 0 left .. 1 right
  uint16_t attack_ms = 5;
  uint16_t decay_ms = 80;
  uint8_t sustain = 160;
  uint16_t release_ms = 40;
  uint8_t vibrato_cents = 0;
  uint8_t vibrato_hz = 0;
  std::string_view notes;
};

struct TuneScore {
  std::string_view title;
  uint16_t step_ms = 150;
  std::array<TunePart, 3> parts;  // lead, bass, drums
};

struct Note {
  uint32_t start_step = 0;
  uint32_t steps = 1;
  double hz = 0;  // 0: a rest
};

struct Tune {
  double step_seconds = 0.15;
  uint32_t steps = 0;  // one pass; every part lasts exactly this long
  std::array<TunePart, 3> parts;
  std::array<std::vector<Note>, 3> notes;
};

// The frequency of a pitch name; 0 when the text names no pitch.
double note_hz(std::string_view pitch);
// Throws std::invalid_argument naming the tune and the token for a bad note, or the part
// whose length differs from the lead's.
Tune compile_tune(const TuneScore& score);

// Plays a tune from its start in a loop until stopped.
class MusicPlayer {
 public:
  explicit MusicPlayer(Tune tune);
  void start();
  void stop();  // fades out over a few milliseconds
  bool playing() const { return playing_; }
  // Adds `frames` stereo frames into out (left, right in turn).
  void render(float* out, int frames);

 private:
  // The note's level (the part's envelope and level) `ms` into it.
  double note_level(size_t part, const Note& note, double ms) const;
  // One block of a part's note, `t` seconds into it, within one step of the tune.
  void render_part(size_t part, const Note& note, double t, float* out, int frames);

  Tune tune_;
  std::array<std::vector<int32_t>, 3> note_at_step_;  // index into the part's notes, -1 rest
  bool playing_ = false;
  uint64_t sample_ = 0;
  float fade_ = 1;
  std::array<double, 3> phase_{};
  std::array<int32_t, 3> sounding_{-1, -1, -1};
  std::array<float, 3> held_noise_{};
  std::array<PanGains, 3> gains_{};
  Noise noise_;
};

}  // namespace launcher
