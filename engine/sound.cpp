/*
 * Sound goes through either the launcher's resident driver or the PC speaker. The driver is
 * reached by a far call with the group in BX and the function in DL. With the driver, each effect
 * alternates between two channels: it stops whatever that channel still holds, writes the rate
 * word into the effect's record in the launcher area, starts the effect, then sets its stereo
 * position. Without the driver, play_sound_effect only stores the request. speaker_step, run from
 * the timer, then feeds PIT channel 2 one divisor per tick until the list's end marker.
 */
#include "engine/sound.h"

#include "engine/state.h"
#include "engine/table_profile.h"
#include "platform/machine.h"

namespace engine {
namespace {

constexpr uint16_t kPitControl = 0x43;
constexpr uint16_t kPitChannel2 = 0x42;
constexpr uint16_t kSpeakerPort = 0x61;
constexpr uint8_t kChannel2SquareWave = 0xB6;
constexpr uint8_t kSpeakerBits = 0x03;

// Returns AL, the driver's result, such as a channel handle or kRefused.
uint8_t call_driver(Engine& e, pc::Regs& r, uint16_t group, uint8_t function) {
  r.bx = group;
  r.set_dl(function);
  e.machine.far_call(e.g.music_driver_entry, r);
  return r.al();
}

void call_driver(Engine& e, uint16_t group, uint8_t function) {
  if (!e.g.driver_present) return;
  pc::Regs r;
  call_driver(e, r, group, function);
}

// A handle of 0x80 or above, such as the initial 0xFF, means the channel holds no effect.
bool holds_effect(uint8_t handle) { return handle < 0x80; }

void stop_channel(Engine& e, uint8_t handle) {
  pc::Regs r;
  r.set_al(handle);
  call_driver(e, r, driver::kEffects, driver::kStopChannel);
}

void start_on_driver(Engine& e, uint8_t effect, uint8_t pan) {
  GameState& g = e.g;
  // The channel toggles between 0 and 1, so back-to-back effects land on different channels and
  // only the older effect on the reused channel is cut.
  g.fx_channel = uint16_t(1 - g.fx_channel);
  uint8_t& handle = g.fx_handles[g.fx_channel];
  if (holds_effect(handle)) stop_channel(e, handle);

  // Each record is 64 bytes: effect 3 sits at off + 192, and its rate word at off + 254.
  const uint16_t record = uint16_t(g.launcher_area.off + driver::kRecordBytes * effect);
  if (e.table.flow.sound.effect_rate) {
    e.machine.pokew(g.launcher_area.seg, uint16_t(record + driver::kRateWordAt),
                    e.table.flow.sound.effect_rate(e));
  }
  pc::Regs r;
  r.cx = g.launcher_area.seg;
  r.di = record;
  const uint8_t started = call_driver(e, r, driver::kEffects, driver::kStartEffect);
  // On refusal the handle stays as it was and no position is set.
  if (started == driver::kRefused) return;
  handle = started;

  uint8_t hint = pan;
  // Panning by ball uses ball 0 only: at x 145 or less it pans left.
  if (hint == kPanByBall) hint = g.balls.ball_x[0] <= 145 ? kPanLeft : kPanRight;
  pc::Regs p;
  p.set_al(handle);
  // The hint becomes the position byte: left 0x10 gives 0x00, right 0xF0 gives 0xE0.
  p.set_cl(uint8_t((hint - 0x10) & 0xF0));
  call_driver(e, p, driver::kEffects, driver::kSetPosition);
}

void speaker_off(Engine& e) {
  // Clearing bits 0 and 1 of port 0x61 gates the timer off the speaker.
  e.machine.out(kSpeakerPort, uint8_t(e.machine.in(kSpeakerPort) & ~kSpeakerBits));
  e.g.speaker_playing = 0;
}

}  // namespace

void music_on(Engine& e) { call_driver(e, driver::kMusic, driver::kMusicOn); }
void music_off(Engine& e) { call_driver(e, driver::kMusic, driver::kMusicOff); }
void music_final_stop(Engine& e) { call_driver(e, driver::kMusic, driver::kFinalStop); }
void driver_poll(Engine& e) { call_driver(e, driver::kPoll, 0); }

void stop_effect_channels(Engine& e) {
  if (!e.g.driver_present) return;
  for (uint8_t handle : e.g.fx_handles) {
    if (holds_effect(handle)) stop_channel(e, handle);
  }
}

void play_sound_effect(Engine& e, uint8_t effect, uint8_t pan) {
  GameState& g = e.g;
  if (!g.sound_fx_on) return;
  if (!g.driver_present) {
    g.speaker_request = effect;
    return;
  }
  // With no launcher area there is nowhere to hold records, so nothing plays.
  if (g.launcher_area.seg == 0) return;
  const bool mask = e.table.flow.sound.masks_interrupts;
  const bool were_enabled = e.machine.interrupts_enabled();
  // Interrupts are masked only when the table asks, and re-enabled only if they were on before, so
  // a caller that had them off keeps them off.
  if (mask) e.machine.cli();
  start_on_driver(e, effect, pan);
  if (mask && were_enabled) e.machine.sti();
}

void speaker_step(Engine& e) {
  GameState& g = e.g;
  if (g.driver_present) return;
  const SpeakerLists& lists = e.table.flow.sound.speaker;
  // When idle, a pending request is taken and cleared. An out-of-range effect is dropped;
  // otherwise playback starts at that effect's first divisor.
  if (!g.speaker_playing) {
    if (g.speaker_request == kNoSound) return;
    const auto effect = uint16_t(g.speaker_request);
    g.speaker_request = kNoSound;
    if (effect >= kEffects) return;
    g.speaker_next = lists.starts[effect];
    g.speaker_playing = 1;
  }
  // 0xB6 selects channel 2, low-then-high byte access and square-wave mode, which is the order the
  // next two writes follow.
  e.machine.out(kPitControl, kChannel2SquareWave);
  // A list that runs off the end of the stored lists ends there.
  const uint16_t divisor =
      g.speaker_next < lists.divisors.size() ? lists.divisors[g.speaker_next] : kSpeakerListEnd;
  if (divisor == kSpeakerListEnd) {
    speaker_off(e);
    return;
  }
  ++g.speaker_next;
  e.machine.out(kPitChannel2, uint8_t(divisor));
  e.machine.out(kPitChannel2, uint8_t(divisor >> 8));
  e.machine.out(kSpeakerPort, uint8_t(e.machine.in(kSpeakerPort) | kSpeakerBits));
}

}  // namespace engine
