/*
 * Synthesises effects into interleaved stereo float buffers, adding to what is already there.
 * EffectVoice::start resets a voice from an effect record; render then walks the effect's own time
 * in blocks of at most kControlFrames. For each block it works out the pitch with frequency() and
 * the level with envelope() at both ends, and hands them to add_voice in a VoiceBlock. add_voice
 * picks the waveform and runs the per-sample loop, which holds the pitch and ramps the level. stop
 * only begins a 5 ms fade, which render carries to silence.
 */
#include "resident/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/mixer.h"

namespace launcher {
namespace {

// kEffectGain scales every voice's level; the stop fade drops from 1 to 0 over 0.005 × kSampleRate
// samples.
constexpr float kEffectGain = 0.32f;
constexpr float kStopFadePerSample = 1.0f / (0.005f * pc::kSampleRate);  // 5 ms

}  // namespace

namespace {

// Uses two loops so that a voice without noise skips the noise source per sample. Subtracting the
// floor wraps the phase into 0..1 even when one step covers more than a period.
template <typename Wave>
void add_tone(const Wave& wave, const VoiceBlock& b, double& phase, Noise& noise, float* out,
              int frames) {
  if (b.noise_mix > 0) {
    float level = b.level;
    for (int i = 0; i < frames; ++i) {
      phase += b.step;
      if (phase >= 1.0) phase -= std::floor(phase);
      const float v = (1 - b.noise_mix) * wave(phase) + b.noise_mix * noise.next();
      out[2 * i] += v * level * b.pan.left;
      out[2 * i + 1] += v * level * b.pan.right;
      level += b.level_step;
    }
    return;
  }
  float level = b.level;
  for (int i = 0; i < frames; ++i) {
    phase += b.step;
    if (phase >= 1.0) phase -= std::floor(phase);
    const float v = wave(phase) * level;
    level += b.level_step;
    out[2 * i] += v * b.pan.left;
    out[2 * i + 1] += v * b.pan.right;
  }
}

}  // namespace

void add_voice(Waveform waveform, uint8_t duty, const VoiceBlock& b, double& phase, float& held,
               Noise& noise, float* out, int frames) {
  switch (waveform) {
    // The waveforms are written without branches, so that several samples are worked at once.
    case Waveform::kSquare: {
      // duty is the high part of the period out of 256, with 0 meaning half; e.g. duty 64 is high
      // for the first quarter.
      const double high = (duty ? duty : 128) / 256.0;
      return add_tone([high](double p) { return float(p < high) * 2.0f - 1.0f; }, b, phase, noise,
                      out, frames);
    }
    case Waveform::kTriangle:
      return add_tone([](double p) { return float(1.0 - 4.0 * std::fabs(p - 0.5)); }, b, phase,
                      noise, out, frames);
    case Waveform::kSawtooth:
      return add_tone([](double p) { return float(2.0 * p - 1.0); }, b, phase, noise, out, frames);
    case Waveform::kSine:
      // sin(2 pi p) as cos(2 pi x) of the nearer quarter wave, by its series to x^8: within
      // 0.00003, below what 16 bits resolve, at a small part of std::sin's cost.
      return add_tone(
          [](double p) {
            // x runs from -0.25 to 0.25. At p = 0.25, x = 0 and c = 1 with a positive sign, giving
            // 1. At p = 0, x = 0.25 and c ≈ 0.
            const double x = std::fabs(p - 0.5) - 0.25;
            const double x2 = x * x;
            const double c =
                1.0 - x2 * (19.7392088 - x2 * (64.9393940 - x2 * (85.4568172 - x2 * 60.2446414)));
            return float(std::copysign(c, 0.5 - p));
          },
          b, phase, noise, out, frames);
    // held changes only when the phase wraps and lives in the caller, so the value carries across
    // blocks.
    case Waveform::kNoise: {
      float level = b.level;
      for (int i = 0; i < frames; ++i) {
        phase += b.step;
        if (phase >= 1.0) {
          phase -= std::floor(phase);
          held = noise.next();
        }
        const float v = held * level;
        level += b.level_step;
        out[2 * i] += v * b.pan.left;
        out[2 * i + 1] += v * b.pan.right;
      }
      return;
    }
  }
}

// Does a 13/17/5 xorshift. Bits 8..31 give 0..2^24−1; divided by 2^23 and less 1, that is −1 up to
// just under 1. The constructor never leaves the state 0, the one value xorshift would stay at.
float Noise::next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return float(state_ >> 8) / float(1u << 23) - 1.0f;
}

// Clamps to 0..1 and maps onto a quarter circle, so left² + right² = 1: 0 gives (1, 0), 0.5 gives
// about (0.707, 0.707), 1 gives (0, 1).
PanGains pan_gains(float position) {
  const float p = std::fmin(std::fmax(position, 0.0f), 1.0f);
  const float angle = p * float(std::numbers::pi) / 2.0f;
  return {std::cos(angle), std::sin(angle)};
}

// E.g. 45 ms at twice kNominalRate lasts 0.0225 s.
double EffectVoice::seconds(const Effect& effect) {
  return effect.length_ms / 1000.0 * kNominalRate / effect.rate;
}

// Reseeding makes one seed give one sound. A first noise value is drawn so the noise waveform has
// one before its first wrap. pan_ is kept from before.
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

// Moves the fade just below 1 so render starts fading; a second stop, or a stop on an idle voice,
// changes nothing.
void EffectVoice::stop() {
  if (playing_ && fade_ >= 1) fade_ = 1 - kStopFadePerSample;
}

// Glides exponentially from start to end over the length: 330→220 Hz at half the length gives 330
// × (2/3)^0.5 ≈ 269 Hz. Arpeggio steps last arpeggio_ms and are semitones, looping or holding the
// last. Vibrato is in cents. speed_ raises the pitch for a faster rate.
double EffectVoice::frequency() const {
  const Effect& e = effect_;
  double f = e.start_hz * std::pow(double(e.end_hz) / e.start_hz, tau_ms_ / e.length_ms);
  if (e.arpeggio_count) {
    int step = int(tau_ms_ / e.arpeggio_ms);
    step = (e.flags & kFlagArpeggioLoops) ? step % e.arpeggio_count
                                          : std::min(step, e.arpeggio_count - 1);
    f *= std::exp2(e.arpeggio[size_t(step)] / 12.0);
  }
  if (e.vibrato_cents)
    f *= std::exp2(e.vibrato_cents / 1200.0 *
                   std::sin(2.0 * std::numbers::pi * e.vibrato_hz * tau_ms_ / 1000.0));
  return f * speed_;
}

// Rises linearly over the attack, falls linearly to sustain/255 over the decay, then holds. E.g.
// attack 1, decay 40, sustain 120 at 21 ms gives 1 + (0.47 − 1) × 0.5 ≈ 0.735. Release scales by
// the part of it left before the length ends.
float EffectVoice::envelope(double tau_ms) const {
  const Effect& e = effect_;
  double level = e.sustain / 255.0;
  if (tau_ms < e.attack_ms) {
    level = tau_ms / e.attack_ms;
  } else if (tau_ms < e.attack_ms + e.decay_ms) {
    const double d = (tau_ms - e.attack_ms) / e.decay_ms;
    level = 1.0 + (e.sustain / 255.0 - 1.0) * d;
  }
  const double left = std::fmax(e.length_ms - tau_ms, 0.0);
  if (e.release_ms && left < e.release_ms) level *= left / e.release_ms;
  return float(level * e.volume / 255.0);
}

void EffectVoice::render(float* out, int frames) {
  for (int done = 0; playing_ && done < frames;) {
    // Clearing playing_ at the effect's end or a finished fade is what frees the voice.
    if (tau_ms_ >= effect_.length_ms || fade_ <= 0) {
      playing_ = false;
      return;
    }
    // A block ends at the effect's end, the end of a fade, or after the control period.
    int n = std::min(frames - done, kControlFrames);
    // Compared as doubles: at a very slow rate the frames left exceed an int.
    const double frames_left = std::ceil((effect_.length_ms - tau_ms_) / step_ms_);
    // At least one frame, and no more than reach the effect's end, so the last block ends there.
    n = std::max(1, int(std::min(double(n), frames_left)));
    const bool fading = fade_ < 1;
    // Shortens a fading block to the frames left in the fade, so the fade reaches 0 at a block's
    // end and the next pass ends the voice.
    if (fading) n = std::min(n, std::max(1, int(std::ceil(fade_ / kStopFadePerSample))));
    const float fade_end = fading ? std::max(0.0f, fade_ - float(n) * kStopFadePerSample) : 1.0f;
    const double tau_end = tau_ms_ + n * step_ms_;
    VoiceBlock block;
    // The pitch is taken once per block. The level ramps between both ends' envelope × gain ×
    // fade. A noise waveform gets no extra noise mix.
    block.step = frequency() / pc::kSampleRate;
    block.level = envelope(tau_ms_) * kEffectGain * fade_;
    block.level_step = (envelope(tau_end) * kEffectGain * fade_end - block.level) / float(n);
    block.noise_mix = effect_.waveform == Waveform::kNoise ? 0.0f : effect_.noise / 255.0f;
    block.pan = pan_;
    // The out pointer moves 2 × done because frames are left/right pairs.
    add_voice(effect_.waveform, effect_.duty, block, phase_, held_noise_, noise_, out + 2 * done,
              n);
    tau_ms_ = tau_end;
    fade_ = fade_end;
    done += n;
  }
}

}  // namespace launcher
