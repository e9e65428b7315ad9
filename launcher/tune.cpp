/*
 * Turns a text score into timed notes and plays them as a looping stereo mix. compile_tune parses
 * each part's space-separated tokens through compile_part and note_hz into Notes on a shared step
 * grid, and refuses a tune whose parts differ in length. MusicPlayer builds a step-to-note table
 * once; render_frame then adds one stereo sample per call, restarting a part's oscillator phase
 * when its note changes and shaping it with part_sample's vibrato and envelope. start and stop set
 * playing_ and fade_, which render_frame reads and, during a stop, lowers sample by sample.
 */
#include "launcher/tune.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <numbers>
#include <string>

#include "platform/mixer.h"

namespace launcher {
namespace {

// Subtracted from fade_ once per rendered frame after stop(), so the level falls from 1 to 0 over
// 0.01 × kSampleRate frames.
constexpr float kStopFadePerSample = 1.0f / (0.01f * pc::kSampleRate);  // 10 ms

// Runs of spaces separate tokens, and "|" tokens are dropped, so bar lines in a score take no
// time.
std::vector<std::string_view> tokens(std::string_view text) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    const size_t start = i;
    while (i < text.size() && text[i] != ' ') ++i;
    if (i > start && text.substr(start, i - start) != "|") out.push_back(text.substr(start, i - start));
  }
  return out;
}

// Each token is a pitch or "-" for a rest, with an optional ":N" for N steps, and each note starts
// where the one before ended. Example: "C4 - E4:2" gives notes at steps 0, 1 and 2 lasting 1, 1
// and 2 steps, four in all.
std::vector<Note> compile_part(const TuneScore& score, const TunePart& part) {
  std::vector<Note> notes;
  uint32_t step = 0;
  for (std::string_view token : tokens(part.notes)) {
    const auto bad = [&] {
      return std::invalid_argument("tune '" + std::string(score.title) + "': bad note '" +
                                   std::string(token) + "'");
    };
    std::string_view pitch = token;
    uint32_t steps = 1;
    if (const size_t colon = token.find(':'); colon != std::string_view::npos) {
      pitch = token.substr(0, colon);
      const std::string_view count = token.substr(colon + 1);
      auto [end, ec] = std::from_chars(count.data(), count.data() + count.size(), steps);
      // The count must be all digits and nonzero: "C4:", "C4:2x" and "C4:0" are refused.
      if (ec != std::errc() || end != count.data() + count.size() || steps == 0) throw bad();
    }
    const double hz = pitch == "-" ? 0.0 : note_hz(pitch);
    // note_hz returns 0 for anything it cannot read, which is how a misspelt pitch is caught.
    if (pitch != "-" && hz == 0) throw bad();
    notes.push_back({step, steps, hz});
    step += steps;
  }
  return notes;
}

// Notes leave no gaps, so the end of the last one is the part's length in steps.
uint32_t length_of(const std::vector<Note>& notes) {
  return notes.empty() ? 0 : notes.back().start_step + notes.back().steps;
}

}  // namespace

// A letter, an optional '#' or 'b', then one octave digit 0-8, in equal temperament from A4 = 440
// Hz; any other form gives 0. Example: "A4" is 12 × 5 + 9 = 69, so 440 Hz; "C#4" is 61, about 277
// Hz.
double note_hz(std::string_view pitch) {
  static constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (pitch.size() < 2 || pitch[0] < 'A' || pitch[0] > 'G') return 0;
  int semitone = kSemitone[pitch[0] - 'A'];
  size_t i = 1;
  if (pitch[i] == '#' || pitch[i] == 'b') semitone += pitch[i++] == '#' ? 1 : -1;
  if (i + 1 != pitch.size() || pitch[i] < '0' || pitch[i] > '8') return 0;
  const int midi = 12 * (pitch[i] - '0' + 1) + semitone;
  return 440.0 * std::exp2((midi - 69) / 12.0);
}

Tune compile_tune(const TuneScore& score) {
  Tune tune;
  tune.step_seconds = score.step_ms / 1000.0;
  tune.parts = score.parts;
  for (size_t p = 0; p < score.parts.size(); ++p) tune.notes[p] = compile_part(score, score.parts[p]);
  // The first part sets the length, and every part must match it, with a length above zero, or the
  // tune is refused.
  tune.steps = length_of(tune.notes[0]);
  for (size_t p = 0; p < tune.notes.size(); ++p) {
    if (length_of(tune.notes[p]) != tune.steps || tune.steps == 0)
      throw std::invalid_argument("tune '" + std::string(score.title) + "': part " +
                                  std::to_string(p + 1) + " lasts " +
                                  std::to_string(length_of(tune.notes[p])) + " steps, the lead " +
                                  std::to_string(tune.steps));
  }
  return tune;
}

// note_at_step_[p][s] holds the index of part p's note at step s, or -1, so render_frame finds a
// note by step without searching.
MusicPlayer::MusicPlayer(Tune tune) : tune_(std::move(tune)) {
  for (size_t p = 0; p < tune_.notes.size(); ++p) {
    note_at_step_[p].assign(tune_.steps, -1);
    for (size_t n = 0; n < tune_.notes[p].size(); ++n) {
      const Note& note = tune_.notes[p][n];
      for (uint32_t s = 0; s < note.steps; ++s) note_at_step_[p][note.start_step + s] = int32_t(n);
    }
  }
}

void MusicPlayer::start() {
  // A call while playing at full level keeps the current place; otherwise, even in the middle of a
  // fade, the tune restarts from its first step at full level.
  if (playing_ && fade_ >= 1) return;
  playing_ = true;
  sample_ = 0;
  fade_ = 1;
  phase_ = {};
  sounding_ = {-1, -1, -1};
}

void MusicPlayer::stop() {
  // Only the first stop starts the fade; a call while fading or stopped changes nothing. A fade_
  // below 1 is what makes render_frame go on lowering it.
  if (playing_ && fade_ >= 1) fade_ = 1 - kStopFadePerSample;
}

float MusicPlayer::part_sample(size_t p, const Note& note, double t) {
  const TunePart& part = tune_.parts[p];
  double hz = note.hz;
  // The pitch swings by up to ±vibrato_cents, vibrato_hz times a second.
  if (part.vibrato_cents)
    hz *= std::exp2(part.vibrato_cents / 1200.0 * std::sin(2.0 * std::numbers::pi * part.vibrato_hz * t));
  phase_[p] += hz / pc::kSampleRate;
  // A wrap marks the end of a cycle, and noise takes a new value only there, so a noise part's
  // pitch follows the note's frequency.
  const bool wrapped = phase_[p] >= 1.0;
  phase_[p] -= std::floor(phase_[p]);
  float v;
  if (part.waveform == Waveform::kNoise) {
    if (wrapped) held_noise_[p] = noise_.next();
    v = held_noise_[p];
  } else {
    v = oscillator(part.waveform, phase_[p], part.duty);
  }
  const double ms = t * 1000.0;
  const double sustain = part.sustain / 255.0;
  // The level rises linearly over attack_ms, falls linearly to sustain/255 over decay_ms, then
  // holds. Example: attack 10, decay 20 and sustain 128 give, at 20 ms, 1 + (0.502 − 1) × 10/20 ≈
  // 0.75.
  double level = sustain;
  if (ms < part.attack_ms) {
    level = ms / part.attack_ms;
  } else if (ms < part.attack_ms + part.decay_ms) {
    level = 1.0 + (sustain - 1.0) * (ms - part.attack_ms) / part.decay_ms;
  }
  const double left_ms = note.steps * tune_.step_seconds * 1000.0 - ms;
  // Over the note's last release_ms the level ramps down to 0 at the note's end.
  if (part.release_ms && left_ms < part.release_ms) level *= std::fmax(left_ms, 0.0) / part.release_ms;
  return float(v * level * part.level);
}

// The frame is added to rather than written, so the caller clears out[0] and out[1] and other
// sources can share them.
void MusicPlayer::render_frame(float* out) {
  if (!playing_) return;
  const double seconds = double(sample_++) / pc::kSampleRate;
  const double pass = tune_.step_seconds * tune_.steps;
  // The tune loops: time is taken modulo one pass of steps × step_seconds.
  const double in_pass = std::fmod(seconds, pass);
  // The clamp keeps rounding at the end of a pass from reading one step past the table.
  const auto step = std::min(uint32_t(in_pass / tune_.step_seconds), tune_.steps - 1);
  for (size_t p = 0; p < tune_.notes.size(); ++p) {
    const int32_t n = note_at_step_[p][step];
    if (n != sounding_[p]) {
      sounding_[p] = n;
      // A change of note, a rest included, restarts the phase at 0, so every note begins at the
      // same point of its wave.
      phase_[p] = 0;
    }
    if (n < 0) continue;
    const Note& note = tune_.notes[p][size_t(n)];
    // Rests are notes with hz 0: they keep the phase reset above but add nothing.
    if (note.hz == 0) continue;
    const float v = part_sample(p, note, in_pass - note.start_step * tune_.step_seconds) * fade_;
    const PanGains gains = pan_gains(tune_.parts[p].position);
    out[0] += v * gains.left;
    out[1] += v * gains.right;
  }
  // fade_ is lowered after mixing, and once it reaches 0 playing_ turns false, after which
  // render_frame returns at once.
  if (fade_ < 1) {
    fade_ -= kStopFadePerSample;
    if (fade_ <= 0) playing_ = false;
  }
}

}  // namespace launcher
