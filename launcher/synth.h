// The sound generators the music driver plays: oscillators, a noise source and the playing of
// one effect from its record, sample by sample at the mixer's rate.
#pragma once

#include <cstdint>

#include "launcher/effect_record.h"

namespace launcher {

// One period of the waveform at phase 0..1, in -1..1. Noise is not periodic: see Noise.
float oscillator(Waveform waveform, double phase, uint8_t duty);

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

// One effect playing on a driver channel.
class EffectVoice {
 public:
  // `rate` from the record's last word scales pitch and speed (11000 plays it as designed).
  void start(const Effect& effect, uint32_t seed);
  // Ends the effect with a short fade so that it does not click.
  void stop();
  void set_position(float position) { pan_ = pan_gains(position); }
  bool playing() const { return playing_; }
  // Adds one stereo frame into out[0], out[1].
  void render_frame(float* out);

  // How long the effect plays, in seconds of output.
  static double seconds(const Effect& effect);

 private:
  double frequency() const;
  float envelope() const;

  Effect effect_{};
  bool playing_ = false;
  double tau_ms_ = 0;      // the effect's own time, at its designed speed
  double step_ms_ = 0;     // its advance per output sample
  double speed_ = 1;       // rate / 11000
  double phase_ = 0;
  float held_noise_ = 0;   // the noise waveform's current value
  float fade_ = 1;         // below 1 once stopped
  Noise noise_;
  PanGains pan_ = pan_gains(0.5f);
};

}  // namespace launcher
