// The sound generators the music driver plays: oscillators, a noise source and the playing of
// one effect from its record, sample by sample at the mixer's rate.
#pragma once

#include <cstdint>

#include "resident/effect_record.h"

namespace launcher {

// Pitch, vibrato and envelope change slowly: the generators work them out once per this many
// samples (0.7 ms) and hold the pitch and ramp the level in between, which keeps sound
// capture cheap.
constexpr int kControlFrames = 32;

// A small deterministic white-noise source (xorshift).
class Noise {
 public:
  explicit Noise(uint32_t seed = 0x2545F491u) : state_(seed ? seed : 1u) {}
  float next();

 private:
  uint32_t state_;
};

// Equal-power gains of a stereo position 0 (left) .. 1 (right).
struct PanGains {
  float left, right;
};
PanGains pan_gains(float position);

// A few samples of one voice: the pitch held, the level ramped.
struct VoiceBlock {
  double step = 0;       // phase advance per sample (frequency / sample rate)
  float level = 0;       // at the first sample: envelope, gain and fade
  float level_step = 0;  // its change per sample
  float noise_mix = 0;   // white noise mixed into a tonal waveform, 0..1
  PanGains pan{1, 1};
};

// Adds `frames` stereo samples of the waveform (a period at phase 0..1, in -1..1) into out,
// advancing `phase`. The noise waveform takes a new value of `noise` into `held` at each wrap
// of the phase, so the pitch sets how often it changes.
void add_voice(Waveform waveform, uint8_t duty, const VoiceBlock& block, double& phase, float& held,
               Noise& noise, float* out, int frames);

// One effect playing on a driver channel.
class EffectVoice {
 public:
  // `rate` from the record's last word scales pitch and speed (11000 plays it as designed).
  void start(const Effect& effect, uint32_t seed);
  // Ends the effect with a short fade so that it does not click.
  void stop();
  void set_position(float position) { pan_ = pan_gains(position); }
  bool playing() const { return playing_; }
  // Adds `frames` stereo frames into out (left, right in turn).
  void render(float* out, int frames);

  // How long the effect plays, in seconds of output.
  static double seconds(const Effect& effect);

 private:
  double frequency() const;
  float envelope(double tau_ms) const;

  Effect effect_{};
  bool playing_ = false;
  double tau_ms_ = 0;   // the effect's own time, at its designed speed
  double step_ms_ = 0;  // its advance per output sample
  double speed_ = 1;    // rate / 11000
  double phase_ = 0;
  float held_noise_ = 0;  // the noise waveform's current value
  float fade_ = 1;        // below 1 once stopped
  Noise noise_;
  PanGains pan_ = pan_gains(0.5f);
};

}  // namespace launcher
