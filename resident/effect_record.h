// The 64-byte EffectRecord as our music driver reads it: a synthesised effect described by its
// waveform, pitch with sweep, vibrato and arpeggio, noise, length and envelope. Record n lies at
// 64 x n in the launcher's shared area; the last word is the playback rate, which table4 and
// table6 rewrite before each start (11000 plays the effect as designed).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/sound.h"

namespace launcher {

constexpr int kRecordSize = engine::driver::kRecordBytes;
constexpr int kRecordsPerTable = 25;
constexpr int kAreaSize = kRecordSize * kRecordsPerTable;
constexpr uint16_t kNominalRate = 11000;

enum class Waveform : uint8_t { kSquare, kTriangle, kSawtooth, kSine, kNoise };
constexpr uint8_t kWaveforms = 5;
constexpr int kArpeggioSteps = 8;

// Byte offsets inside a record (words little-endian).
namespace record_at {
constexpr int kWaveform = 0;
constexpr int kDuty = 1;
constexpr int kStartHz = 2;
constexpr int kEndHz = 4;
constexpr int kLengthMs = 6;
constexpr int kNoise = 8;
constexpr int kVolume = 9;
constexpr int kAttackMs = 10;
constexpr int kDecayMs = 12;
constexpr int kSustain = 14;
constexpr int kReleaseMs = 15;
constexpr int kVibratoCents = 17;
constexpr int kVibratoHz = 18;
constexpr int kArpeggioMs = 19;
constexpr int kArpeggio = 20;  // kArpeggioSteps signed semitone offsets
constexpr int kArpeggioCount = 28;
constexpr int kFlags = 29;
constexpr int kName = 40;  // eight characters, for whoever reads a dump of the area
constexpr int kRate = engine::driver::kRateWordAt;
}  // namespace record_at

constexpr uint8_t kFlagArpeggioLoops = 1;

struct Effect {
  Waveform waveform = Waveform::kSquare;
  uint8_t duty = 128;       // square: high part of the period, 0-255
  uint16_t start_hz = 440;  // the pitch sweeps exponentially from start to end
  uint16_t end_hz = 440;    // over the whole length
  uint16_t length_ms = 100;
  uint8_t noise = 0;  // white noise mixed into a tonal waveform, 0-255
  uint8_t volume = 200;
  uint16_t attack_ms = 2;
  uint16_t decay_ms = 0;  // from full level down to the sustain level
  uint8_t sustain = 255;
  uint16_t release_ms = 20;  // fade at the end of the length
  uint8_t vibrato_cents = 0;
  uint8_t vibrato_hz = 0;
  uint8_t arpeggio_ms = 0;  // time per arpeggio step
  std::array<int8_t, kArpeggioSteps> arpeggio{};
  uint8_t arpeggio_count = 0;
  uint8_t flags = 0;
  std::array<char, 8> name{};
  uint16_t rate = kNominalRate;
};

using RecordBytes = std::array<uint8_t, kRecordSize>;

RecordBytes encode_effect(const Effect& effect);
// Empty for a record that describes no playable effect (unknown waveform, no length, rate 0,
// more arpeggio steps than the record holds): the driver refuses to start it.
std::optional<Effect> decode_effect(const uint8_t* record);

// Eight characters, blank-padded.
std::array<char, 8> effect_name(std::string_view text);

}  // namespace launcher
