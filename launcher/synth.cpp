/*
 * Plays one effect record sample by sample. start() sets the time step and the noise seed. Each
 * render_frame() advances the phase by frequency(), takes the waveform value, scales it by
 * envelope(), the effect gain, any stop fade and the pan gains, and adds the result into the
 * stereo frame. tau_ms_ then grows by step_ms_ until it reaches length_ms or the fade reaches
 * zero.
 */
#include "launcher/synth.h"

#include <cmath>
#include <numbers>

#include "platform/mixer.h"

namespace launcher {
namespace {

constexpr float kEffectGain = 0.32f;
// After stop(), the fade falls from 1 to 0 over 0.005 × kSampleRate samples.
constexpr float kStopFadePerSample = 1.0f / (0.005f * pc::kSampleRate);  // 5 ms

}  // namespace

float oscillator(Waveform waveform, double phase, uint8_t duty) {
  switch (waveform) {
    case Waveform::kSquare:
      // duty is the share of the period, out of 256, spent high; 0 means half. For example, a duty
      // of 64 is high for the first quarter.
      return phase * 256.0 < (duty ? duty : 128) ? 1.0f : -1.0f;
    case Waveform::kTriangle:
      // The wave rises from -1 at phase 0 to +1 at phase 0.5 and falls back to -1.
      return float(phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase);
    case Waveform::kSawtooth:
      return float(2.0 * phase - 1.0);
    case Waveform::kSine:
      return float(std::sin(2.0 * std::numbers::pi * phase));
    case Waveform::kNoise:
      break;
  }
  return 0.0f;
}

float Noise::next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // The top 24 bits divided by 2^23, minus 1, give a value in [-1, 1).
  return float(state_ >> 8) / float(1u << 23) - 1.0f;
}

PanGains pan_gains(float position) {
  const float p = std::fmin(std::fmax(position, 0.0f), 1.0f);
  const float angle = p * float(std::numbers::pi) / 2.0f;
  // Equal power: at 0.5 both gains are cos(π/4), about 0.707.
  return {std::cos(angle), std::sin(angle)};
}

double EffectVoice::seconds(const Effect& effect) {
  // A rate twice the nominal rate plays in half the time.
  return effect.length_ms / 1000.0 * kNominalRate / effect.rate;
}

void EffectVoice::start(const Effect& effect, uint32_t seed) {
  effect_ = effect;
  playing_ = true;
  tau_ms_ = 0;
  speed_ = double(effect.rate) / kNominalRate;
  step_ms_ = 1000.0 * speed_ / pc::kSampleRate;
  phase_ = 0;
  fade_ = 1;
  noise_ = Noise(seed);
  held_noise_ = noise_.next();
}

void EffectVoice::stop() {
  // Only the first stop starts the fade. Later calls see fade_ below 1 and leave it running.
  if (playing_ && fade_ >= 1) fade_ = 1 - kStopFadePerSample;
}

double EffectVoice::frequency() const {
  const Effect& e = effect_;
  // The glide is exponential. From 200 Hz to 800 Hz it passes 400 Hz halfway through.
  double f = e.start_hz * std::pow(double(e.end_hz) / e.start_hz, tau_ms_ / e.length_ms);
  if (e.arpeggio_count) {
    int step = int(tau_ms_ / e.arpeggio_ms);
    // Past the last step, looping wraps around to step 0; otherwise the last step holds.
    step = (e.flags & kFlagArpeggioLoops) ? step % e.arpeggio_count : std::min(step, e.arpeggio_count - 1);
    f *= std::exp2(e.arpeggio[size_t(step)] / 12.0);
  }
  if (e.vibrato_cents)
    f *= std::exp2(e.vibrato_cents / 1200.0 *
                   std::sin(2.0 * std::numbers::pi * e.vibrato_hz * tau_ms_ / 1000.0));
  return f * speed_;
}

float EffectVoice::envelope() const {
  const Effect& e = effect_;
  double level = e.sustain / 255.0;
  if (tau_ms_ < e.attack_ms) {
    // Attack ramps 0 to 1, decay falls linearly to sustain/255, and the last release_ms are scaled
    // down linearly to zero.
    level = tau_ms_ / e.attack_ms;
  } else if (tau_ms_ < e.attack_ms + e.decay_ms) {
    const double d = (tau_ms_ - e.attack_ms) / e.decay_ms;
    level = 1.0 + (e.sustain / 255.0 - 1.0) * d;
  }
  const double left = e.length_ms - tau_ms_;
  if (e.release_ms && left < e.release_ms) level *= left / e.release_ms;
  return float(level * e.volume / 255.0);
}

void EffectVoice::render_frame(float* out) {
  if (!playing_) return;
  if (tau_ms_ >= effect_.length_ms || fade_ <= 0) {
    playing_ = false;
    return;
  }
  const double f = frequency();
  phase_ += f / pc::kSampleRate;
  // Wrapping has to be tested before floor() removes the whole part.
  const bool wrapped = phase_ >= 1.0;
  phase_ -= std::floor(phase_);
  float v;
  if (effect_.waveform == Waveform::kNoise) {
    if (wrapped) held_noise_ = noise_.next();  // the pitch sets how often the noise changes
    v = held_noise_;
  } else {
    v = oscillator(effect_.waveform, phase_, effect_.duty);
    if (effect_.noise) {
      const float m = effect_.noise / 255.0f;
      v = (1 - m) * v + m * noise_.next();
    }
  }
  v *= envelope() * kEffectGain;
  if (fade_ < 1) {
    v *= fade_;
    fade_ -= kStopFadePerSample;
  }
  out[0] += v * pan_.left;
  out[1] += v * pan_.right;
  tau_ms_ += step_ms_;
}

}  // namespace launcher
