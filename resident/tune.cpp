/*
 * Compiles note text into timed notes per part and plays the result as a looping three-part mix.
 * compile_tune reads each part's tokens through read_note, lays the notes end to end from step 0
 * and requires every part to last as long as the lead. MusicPlayer builds a step-to-note table per
 * part once; render then walks the output in blocks that never cross a step boundary, the end of a
 * fade or kControlFrames, and hands each sounding note to render_part, which adds the voice into
 * the buffer with a linear level ramp. start resets position and fade, and stop only begins a fade
 * that render finishes by clearing playing_.
 */
#include "resident/tune.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "platform/mixer.h"
#include "resident/tune_notes.h"

namespace launcher {
namespace {

// fade_ falls by this much per sample, so a full fade lasts 0.01 × kSampleRate samples.
constexpr float kStopFadePerSample = 1.0f / (0.01f * pc::kSampleRate);  // 10 ms

// Equal temperament around MIDI 69 at 440 Hz; 57, an octave lower, gives 440 × 2^-1 = 220 Hz.
double hz_of(int midi) { return 440.0 * std::exp2((midi - 69) / 12.0); }

std::vector<Note> compile_part(const TuneScore& score, const TunePart& part) {
  std::vector<Note> notes;
  // Each note starts where the previous one ended, so its start is the sum of the earlier step
  // counts.
  uint32_t step = 0;
  for_each_note_token(part.notes, [&](std::string_view token) {
    const std::optional<NoteToken> note = read_note(token);
    if (!note)
      throw std::invalid_argument("tune '" + std::string(score.title) + "': bad note '" +
                                  std::string(token) + "'");
    notes.push_back({step, note->steps, note->midi < 0 ? 0.0 : hz_of(note->midi)});
    step += note->steps;
  });
  return notes;
}

uint32_t length_of(const std::vector<Note>& notes) {
  // The end of the last note; an empty part is 0 steps long.
  return notes.empty() ? 0 : notes.back().start_step + notes.back().steps;
}

}  // namespace

double note_hz(std::string_view pitch) {
  const int midi = midi_number(pitch);
  return midi < 0 ? 0 : hz_of(midi);
}

Tune compile_tune(const TuneScore& score) {
  Tune tune;
  tune.step_seconds = score.step_ms / 1000.0;
  tune.parts = score.parts;
  for (size_t p = 0; p < score.parts.size(); ++p)
    tune.notes[p] = compile_part(score, score.parts[p]);
  // The lead sets the length; a lead of 0 steps fails at p = 0, even when every part is empty.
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

// For each part, note_at_step_ maps every step of a pass to the index of the note covering it, or
// -1; pan gains are worked out once from the part's position.
MusicPlayer::MusicPlayer(Tune tune) : tune_(std::move(tune)) {
  for (size_t p = 0; p < tune_.notes.size(); ++p) {
    gains_[p] = pan_gains(tune_.parts[p].position);
    note_at_step_[p].assign(tune_.steps, -1);
    for (size_t n = 0; n < tune_.notes[p].size(); ++n) {
      const Note& note = tune_.notes[p][n];
      // For a Tune from compile_tune, notes cover exactly tune_.steps steps, so start_step + s
      // stays within the table.
      for (uint32_t s = 0; s < note.steps; ++s) note_at_step_[p][note.start_step + s] = int32_t(n);
    }
  }
}

void MusicPlayer::start() {
  // Ignored while playing at full level, so the tune keeps its place; during a fade it restarts
  // from the beginning at full level.
  if (playing_ && fade_ >= 1) return;
  playing_ = true;
  sample_ = 0;
  fade_ = 1;
  phase_ = {};
  sounding_ = {-1, -1, -1};
}

void MusicPlayer::stop() {
  // Only a tune at full level starts fading; a fade under way runs on, and a value below 1 is what
  // render reads as fading.
  if (playing_ && fade_ >= 1) fade_ = 1 - kStopFadePerSample;
}

// The level rises linearly from 0 to 1 over the attack, falls linearly to sustain/255 over the
// decay, then holds; with attack 5, decay 80 and sustain 160, at 45 ms it is 1 + (0.627 − 1) ×
// 40/80 ≈ 0.81.
double MusicPlayer::note_level(size_t p, const Note& note, double ms) const {
  const TunePart& part = tune_.parts[p];
  const double sustain = part.sustain / 255.0;
  double level = sustain;
  if (ms < part.attack_ms) {
    level = ms / part.attack_ms;
  } else if (ms < part.attack_ms + part.decay_ms) {
    level = 1.0 + (sustain - 1.0) * (ms - part.attack_ms) / part.decay_ms;
  }
  const double left_ms = note.steps * tune_.step_seconds * 1000.0 - ms;
  // A release of 0 is skipped, avoiding a division by 0; fmax keeps the level at 0 past the note's
  // end.
  if (part.release_ms && left_ms < part.release_ms)
    level *= std::fmax(left_ms, 0.0) / part.release_ms;
  return level * part.level;
}

void MusicPlayer::render_part(size_t p, const Note& note, double t, float* out, int frames) {
  const TunePart& part = tune_.parts[p];
  double hz = note.hz;
  if (part.vibrato_cents)
    hz *= std::exp2(part.vibrato_cents / 1200.0 *
                    std::sin(2.0 * std::numbers::pi * part.vibrato_hz * t));
  // Where the fade will stand at the block's end, not below 0, so the level ramps across the block
  // rather than jumping; at full level both ends use 1.
  const float fade_end =
      fade_ < 1 ? std::max(0.0f, fade_ - float(frames) * kStopFadePerSample) : 1.0f;
  VoiceBlock block;
  block.step = hz / pc::kSampleRate;
  block.level = float(note_level(p, note, t * 1000.0)) * fade_;
  const double end_ms = (t + double(frames) / pc::kSampleRate) * 1000.0;
  // Per-frame change that takes the level from the block's start value to its end value.
  block.level_step = (float(note_level(p, note, end_ms)) * fade_end - block.level) / float(frames);
  block.pan = gains_[p];
  add_voice(part.waveform, part.duty, block, phase_[p], held_noise_[p], noise_, out, frames);
}

void MusicPlayer::render(float* out, int frames) {
  const double pass = tune_.step_seconds * tune_.steps;
  for (int done = 0; playing_ && done < frames;) {
    // The place in the looping pass comes from the total samples played, so sample_ never needs
    // resetting at the loop.
    const double in_pass = std::fmod(double(sample_) / pc::kSampleRate, pass);
    const auto step = std::min(uint32_t(in_pass / tune_.step_seconds), tune_.steps - 1);
    // A block ends at the next step, the end of a fade, or after the control period.
    int n = std::min(frames - done, kControlFrames);
    // Frames to the next step boundary, rounded up and at least 1: with 0.15 s steps, 0.1 s into
    // the pass at 44100 samples a second, ceil(0.05 × 44100) = 2205.
    n = std::min(
        n,
        std::max(1, int(std::ceil(((step + 1) * tune_.step_seconds - in_pass) * pc::kSampleRate))));
    // A block also ends where the fade reaches 0.
    if (fade_ < 1) n = std::min(n, std::max(1, int(std::ceil(fade_ / kStopFadePerSample))));
    for (size_t p = 0; p < tune_.notes.size(); ++p) {
      const int32_t index = note_at_step_[p][step];
      // A new note index restarts the phase, even when two notes in a row share a pitch.
      if (index != sounding_[p]) {
        sounding_[p] = index;
        phase_[p] = 0;
      }
      if (index < 0) continue;
      const Note& note = tune_.notes[p][size_t(index)];
      if (note.hz == 0) continue;
      // out is stereo interleaved, so frame done begins at out + 2 * done.
      render_part(p, note, in_pass - note.start_step * tune_.step_seconds, out + 2 * done, n);
    }
    sample_ += uint64_t(n);
    done += n;
    if (fade_ < 1) {
      fade_ -= float(n) * kStopFadePerSample;
      // Ending play stops the loop; frames after the fade are left as they were.
      if (fade_ <= 0) playing_ = false;
    }
  }
}

}  // namespace launcher
