// Sound effects and the calls into the launcher's resident music driver. With the driver, an
// effect is an EffectRecord in the launcher's area started on one of two alternating channels;
// without it, the PC speaker plays the effect's divisor list one divisor per timer tick.
#pragma once

#include <cstdint>

#include "engine/context.h"

namespace engine {

// Driver function groups (BX) and functions (DL).
namespace driver {
constexpr uint16_t kMusic = 2;
constexpr uint8_t kMusicOff = 2;
constexpr uint8_t kMusicOn = 3;
constexpr uint8_t kFinalStop = 4;
constexpr uint16_t kEffects = 3;
constexpr uint8_t kStartEffect = 1;
constexpr uint8_t kStopChannel = 2;
constexpr uint8_t kSetPosition = 4;
constexpr uint16_t kPoll = 5;
constexpr uint8_t kRefused = 0xFF;
constexpr int kRecordBytes = 64;
constexpr int kRateWordAt = 62;
}  // namespace driver

// Pan hints of an effect request's high byte.
constexpr uint8_t kPanByBall = 0;
constexpr uint8_t kPanLeft = 0x10;
constexpr uint8_t kPanRight = 0xF0;

// Each is made only when the driver is present.
void music_on(Engine& e);
void music_off(Engine& e);
void music_final_stop(Engine& e);
void driver_poll(Engine& e);
// Stops the effect of each channel that holds a handle (the shutdown and the screenshot).
void stop_effect_channels(Engine& e);

// Starts an effect at once, bypassing the request queue.
void play_sound_effect(Engine& e, uint8_t effect, uint8_t pan = kPanByBall);
// A request word as rules post it: effect in the low byte, pan hint in the high byte.
inline void play_sound_request(Engine& e, int16_t request) {
  play_sound_effect(e, uint8_t(request), uint8_t(uint16_t(request) >> 8));
}

// One step of the speaker player; the timer handler calls it on every tick.
void speaker_step(Engine& e);

}  // namespace engine
