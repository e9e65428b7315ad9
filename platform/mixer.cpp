#include "platform/mixer.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace pc {
namespace {

constexpr float kSpeakerLevel = 0.3f;
// One-pole low-pass on the speaker: rounds the square wave's edges so that tone changes and
// switching on and off do not click.
constexpr float kSmoothing = 0.55f;
// Below a hundredth of the last bit the fading edge is silence (and no slow denormal arithmetic).
constexpr float kSilent = 1e-7f;

struct Tone {
  Ticks at;
  double frequency;
};

Ticks time_of_sample(uint64_t n) { return n * kPitHz / kSampleRate; }
uint64_t samples_by(Ticks t) { return t * kSampleRate / kPitHz; }

}  // namespace

struct Mixer::Impl {
  std::vector<AudioSource*> sources;
  std::deque<Tone> tones;
  double frequency = 0;
  double phase = 0;
  float level = 0;
  uint64_t rendered = 0;   // samples so far
  std::vector<float> mix;  // kept between calls

  // The speaker takes the tones that are in force by time `t`.
  void take_tones_until(Ticks t) {
    while (!tones.empty() && tones.front().at <= t) {
      frequency = tones.front().frequency;
      tones.pop_front();
    }
  }
};

Mixer::Mixer() : impl_(std::make_unique<Impl>()) {}
Mixer::~Mixer() = default;

void Mixer::add_source(AudioSource& source) { impl_->sources.push_back(&source); }

void Mixer::remove_source(AudioSource& source) {
  auto& s = impl_->sources;
  s.erase(std::remove(s.begin(), s.end(), &source), s.end());
}

void Mixer::speaker_tone(Ticks at, double frequency_hz) {
  impl_->tones.push_back({at, frequency_hz});
}

void Mixer::render_until(Ticks until, std::vector<int16_t>& stereo_out) {
  Impl& m = *impl_;
  const uint64_t end = samples_by(until);
  if (end <= m.rendered) return;
  const int frames = int(end - m.rendered);
  m.mix.assign(size_t(frames) * 2, 0.0f);
  for (AudioSource* source : m.sources)
    source->render(time_of_sample(m.rendered), m.mix.data(), frames);
  for (int i = 0; i < frames; ++i) {
    if (!m.tones.empty()) m.take_tones_until(time_of_sample(m.rendered + uint64_t(i)));
    if (m.frequency <= 0 && m.level == 0) {
      if (m.tones.empty()) break;  // silent to the end of the stretch
      continue;
    }
    float target = 0;
    if (m.frequency > 0) {
      m.phase += m.frequency / kSampleRate;
      if (m.phase >= 1) m.phase -= std::floor(m.phase);
      target = m.phase < 0.5 ? kSpeakerLevel : -kSpeakerLevel;
    }
    m.level += (target - m.level) * kSmoothing;
    if (std::fabs(m.level) < kSilent) m.level = 0;
    m.mix[size_t(i) * 2] += m.level;
    m.mix[size_t(i) * 2 + 1] += m.level;
  }
  m.rendered = end;
  const size_t at = stereo_out.size();
  stereo_out.resize(
      at + m.mix.size());  // grows geometrically: a long capture is copied a few times only
  std::transform(m.mix.begin(), m.mix.end(), stereo_out.begin() + ptrdiff_t(at), [](float v) {
    // Without branches: the sign of sound changes too often to be guessed.
    v = v < 1.0f ? v : 1.0f;  // minss and maxss
    v = v > -1.0f ? v : -1.0f;
    const float s = v * 32767.0f;
    return int16_t(s + std::copysign(0.5f, s));  // rounded half away from zero
  });
}

void Mixer::skip_until(Ticks until) {
  Impl& m = *impl_;
  const uint64_t end = samples_by(until);
  if (end <= m.rendered) return;
  m.take_tones_until(time_of_sample(end));
  m.rendered = end;
}

}  // namespace pc
