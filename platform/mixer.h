// Sound output of the machine: the PC speaker's square wave and any other source (the
// launcher's music driver), rendered along virtual time as 44.1 kHz stereo 16-bit samples.
// The headless runtime writes them to a WAV file; the window frontend plays them.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/ticks.h"

namespace pc {

constexpr int kSampleRate = 44100;

// A sound generator mixed with the speaker. Adds its `frames` stereo frames (interleaved left,
// right, in -1..1) for the stretch of virtual time that starts at `start` into `stereo`.
class AudioSource {
 public:
  virtual ~AudioSource() = default;
  virtual void render(Ticks start, float* stereo, int frames) = 0;
};

class Mixer {
 public:
  Mixer();
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;
  void add_source(AudioSource& source);
  void remove_source(AudioSource& source);
  // PC speaker: the tone in force from time `at` on; frequency 0 = silent.
  void speaker_tone(Ticks at, double frequency_hz);
  // Appends the samples from the last rendered point up to virtual time `until`: sample n
  // stands for virtual time n * kPitHz / kSampleRate.
  void render_until(Ticks until, std::vector<int16_t>& stereo_out);
  // Moves the rendered point to `until` without producing samples (nobody listens).
  void skip_until(Ticks until);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace pc
