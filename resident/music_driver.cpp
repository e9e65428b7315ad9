/*
 * Splits the driver between the emulated call and the mixer: call decodes the registers, settles
 * the channel bookkeeping and the returned handle at once from virtual time, and posts a timed
 * Event to pending_. render later applies those events in order, each at the first sample at or
 * after its time, and renders the four voices and the tune between them. Each call first applies
 * events older than kHorizon, so the queue stays short even when nothing renders. Handles combine
 * a channel with its generation, which live_channel checks.
 */
#include "resident/music_driver.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/machine.h"

namespace launcher {
namespace {

using namespace engine::driver;

// Calls older than this have long been played (the mixer renders every frame) or nobody
// listens (a run without sound): they are applied without rendering, so nothing piles up.
constexpr pc::Ticks kHorizon = 2 * pc::kPitHz;
// Position bytes above E0h are clamped to it, so positions run from 0 to 1.
constexpr uint8_t kRightmost = 0xE0;

std::string hex(unsigned value, int digits) {
  char text[8];
  std::snprintf(text, sizeof text, "%0*x", digits, value);
  return text;
}

}  // namespace

std::string describe(const DriverCall& c) {
  if (c.group == kMusic && c.function == kMusicOff) return "music off";
  if (c.group == kMusic && c.function == kMusicOn) return "music on";
  if (c.group == kMusic && c.function == kFinalStop) return "final stop";
  if (c.group == kEffects && c.function == kStartEffect)
    return "start " + hex(c.cx, 4) + ":" + hex(c.di, 4) + " -> " + hex(c.result, 2);
  if (c.group == kEffects && c.function == kStopChannel) return "stop " + hex(c.al, 2);
  if (c.group == kEffects && c.function == kSetPosition)
    return "position " + hex(c.al, 2) + " " + hex(c.cl, 2);
  if (c.group == kPoll) return "poll x" + std::to_string(c.repeats);
  return "call bx=" + hex(c.group, 4) + " dl=" + hex(c.function, 2);
}

MusicDriver::MusicDriver(pc::Machine& machine, const TuneScore& tune, bool keep_calls)
    : machine_(machine), keep_calls_(keep_calls), music_(compile_tune(tune)) {}

void MusicDriver::record(const DriverCall& call) {
  if (!keep_calls_) return;
  // Consecutive polls become one entry with a repeat count.
  if (call.group == kPoll && !calls_.empty() && calls_.back().group == kPoll) {
    ++calls_.back().repeats;
    return;
  }
  calls_.push_back(call);
}

void MusicDriver::call(pc::Regs& r) {
  DriverCall c{r.bx, r.dl(), r.al(), r.cl(), r.cx, r.di};
  const pc::Ticks now = machine_.now();
  // Guarded so that early in the run the subtraction cannot wrap below zero.
  apply_until(now > kHorizon ? now - kHorizon : 0);
  if (c.group == kMusic) {
    if (c.function == kMusicOff) post({Event::kMusicOff, now});
    if (c.function == kMusicOn && !closed_) post({Event::kMusicOn, now});
    if (c.function == kFinalStop) {
      closed_ = true;
      // Shortening busy_until makes every current handle stale at once, so later stop and position
      // calls do nothing.
      for (Channel& ch : channels_) ch.busy_until = std::min(ch.busy_until, now);
      post({Event::kSilence, now});
    }
  } else if (c.group == kEffects && c.function == kStartEffect) {
    c.result = start_effect(pc::FarPtr{r.cx, r.di});
    r.set_al(c.result);
  } else if (c.group == kEffects && (c.function == kStopChannel || c.function == kSetPosition)) {
    const int ch = live_channel(c.al);
    if (ch >= 0 && c.function == kStopChannel) {
      channels_[size_t(ch)].busy_until = now;
      post({Event::kStop, now, ch});
    } else if (ch >= 0) {
      Event e{Event::kPosition, now, ch};
      // For example, CL = 70h gives 112 / 224 = 0.5, the centre.
      e.position = float(std::min(c.cl, kRightmost)) / kRightmost;
      post(e);
    }
  }
  record(c);
}

uint8_t MusicDriver::start_effect(pc::FarPtr at) {
  if (closed_) return kRefused;
  RecordBytes bytes;
  machine_.read_linear(at.linear(), bytes.data(), kRecordSize);
  const std::optional<Effect> effect = decode_effect(bytes.data());
  if (!effect) return kRefused;
  const pc::Ticks now = machine_.now();
  for (int i = 0; i < kChannels; ++i) {
    // Channels are tried round-robin from the one after the last start, skipping those still busy.
    const int ch = (next_channel_ + i) % kChannels;
    Channel& channel = channels_[size_t(ch)];
    if (channel.busy_until > now) continue;
    next_channel_ = (ch + 1) % kChannels;
    // The generation wraps within five bits, 0 to 31.
    channel.generation = uint8_t((channel.generation + 1) & 0x1F);
    channel.busy_until = now + pc::Ticks(std::ceil(EffectVoice::seconds(*effect) * pc::kPitHz));
    Event e{Event::kStart, now, ch, *effect};
    e.seed = 0x9E3779B9u * ++starts_;
    post(e);
    // The handle holds the channel in bits 0-1 and the generation in bits 2-6, so bit 7 is never
    // set; channel 1 with generation 3 gives 0Dh.
    return uint8_t(ch | channel.generation << 2);
  }
  return kRefused;
}

int MusicDriver::live_channel(uint8_t handle) const {
  // Bit 7 set means a refused start, such as the FFh of a refusal.
  if (handle & 0x80) return -1;
  const int ch = handle & (kChannels - 1);
  const Channel& channel = channels_[size_t(ch)];
  // A newer start on the channel changes the generation, so an old handle no longer matches.
  if (channel.generation != handle >> 2 || channel.busy_until <= machine_.now()) return -1;
  return ch;
}

void MusicDriver::post(Event event) { pending_.push_back(event); }

void MusicDriver::apply(const Event& e) {
  switch (e.kind) {
    case Event::kStart:
      voices_[size_t(e.channel)].start(e.effect, e.seed);
      // Each new effect starts centred, whatever its channel had before.
      voices_[size_t(e.channel)].set_position(0.5f);
      break;
    case Event::kStop: voices_[size_t(e.channel)].stop(); break;
    case Event::kPosition: voices_[size_t(e.channel)].set_position(e.position); break;
    case Event::kMusicOn: music_.start(); break;
    case Event::kMusicOff: music_.stop(); break;
    case Event::kSilence:
      for (EffectVoice& v : voices_) v.stop();
      music_.stop();
      break;
  }
}

void MusicDriver::apply_until(pc::Ticks t) {
  while (!pending_.empty() && pending_.front().at <= t) {
    apply(pending_.front());
    pending_.pop_front();
  }
}

void MusicDriver::render(pc::Ticks start, float* stereo, int frames) {
  // Sample i stands for virtual time start + i * kPitHz / kSampleRate; a call takes effect at
  // the first sample at or after it, so the samples between two calls are rendered in one go.
  for (int i = 0; i < frames;) {
    apply_until(start + pc::Ticks(i) * pc::kPitHz / pc::kSampleRate);
    int n = frames - i;
    if (!pending_.empty()) {
      const pc::Ticks ahead = pending_.front().at - start;
      // first is the index of the first sample at or after the next event, rounded up; n runs up
      // to it, at least one so the loop always advances, at most what remains.
      const uint64_t first = (ahead * pc::kSampleRate + pc::kPitHz - 1) / pc::kPitHz;
      n = int(std::clamp<uint64_t>(first - uint64_t(std::min<uint64_t>(first, uint64_t(i))), 1,
                                   uint64_t(n)));
    }
    for (EffectVoice& v : voices_) v.render(stereo + 2 * i, n);
    music_.render(stereo + 2 * i, n);
    i += n;
  }
}

std::shared_ptr<MusicDriver> install_music_driver(pc::Machine& machine, pc::FarPtr entry,
                                                  const TuneScore& tune, bool keep_calls) {
  auto driver = std::make_shared<MusicDriver>(machine, tune, keep_calls);
  // The far entry's lambda holds a shared_ptr, which keeps the driver alive as long as the machine
  // keeps the entry.
  machine.register_far(entry, [driver](pc::Regs& r) { driver->call(r); });
  machine.mixer().add_source(*driver);
  return driver;
}

}  // namespace launcher
