/*
 * Converts between an Effect and its record bytes: encode_effect stores each field at its
 * record_at offset with words low byte first, and decode_effect reads the same offsets back,
 * refusing records that describe nothing playable.
 */
#include "resident/effect_record.h"

#include <algorithm>

namespace launcher {
namespace {

void put_word(RecordBytes& r, int at, uint16_t v) {
  r[size_t(at)] = uint8_t(v);
  r[size_t(at) + 1] = uint8_t(v >> 8);
}

uint16_t word(const uint8_t* r, int at) { return uint16_t(r[at] | r[at + 1] << 8); }

}  // namespace

std::array<char, 8> effect_name(std::string_view text) {
  std::array<char, 8> name;
  name.fill(' ');
  // Longer text is cut to eight characters; shorter text is space-padded, with no terminating
  // zero.
  std::copy_n(text.begin(), std::min(text.size(), name.size()), name.begin());
  return name;
}

RecordBytes encode_effect(const Effect& e) {
  using namespace record_at;
  // Bytes that no field covers stay zero.
  RecordBytes r{};
  r[kWaveform] = uint8_t(e.waveform);
  r[kDuty] = e.duty;
  put_word(r, kStartHz, e.start_hz);
  put_word(r, kEndHz, e.end_hz);
  put_word(r, kLengthMs, e.length_ms);
  r[kNoise] = e.noise;
  r[kVolume] = e.volume;
  put_word(r, kAttackMs, e.attack_ms);
  put_word(r, kDecayMs, e.decay_ms);
  r[kSustain] = e.sustain;
  put_word(r, kReleaseMs, e.release_ms);
  r[kVibratoCents] = e.vibrato_cents;
  r[kVibratoHz] = e.vibrato_hz;
  r[kArpeggioMs] = e.arpeggio_ms;
  for (int i = 0; i < kArpeggioSteps; ++i)
    r[size_t(kArpeggio + i)] = uint8_t(e.arpeggio[size_t(i)]);
  r[kArpeggioCount] = e.arpeggio_count;
  r[kFlags] = e.flags;
  std::copy(e.name.begin(), e.name.end(), r.begin() + kName);
  put_word(r, kRate, e.rate);
  return r;
}

std::optional<Effect> decode_effect(const uint8_t* r) {
  using namespace record_at;
  Effect e;
  // Checked before the cast, so an out-of-range byte never becomes a Waveform.
  if (r[kWaveform] >= kWaveforms) return std::nullopt;
  e.waveform = Waveform(r[kWaveform]);
  e.duty = r[kDuty];
  e.start_hz = word(r, kStartHz);
  e.end_hz = word(r, kEndHz);
  e.length_ms = word(r, kLengthMs);
  e.noise = r[kNoise];
  e.volume = r[kVolume];
  e.attack_ms = word(r, kAttackMs);
  e.decay_ms = word(r, kDecayMs);
  e.sustain = r[kSustain];
  e.release_ms = word(r, kReleaseMs);
  e.vibrato_cents = r[kVibratoCents];
  e.vibrato_hz = r[kVibratoHz];
  e.arpeggio_ms = r[kArpeggioMs];
  for (int i = 0; i < kArpeggioSteps; ++i) e.arpeggio[size_t(i)] = int8_t(r[kArpeggio + i]);
  e.arpeggio_count = r[kArpeggioCount];
  e.flags = r[kFlags];
  std::copy_n(r + kName, e.name.size(), e.name.begin());
  e.rate = word(r, kRate);
  // An arpeggio with no steps may have a zero step time; one with steps needs a nonzero one.
  if (e.length_ms == 0 || e.rate == 0 || e.start_hz == 0 || e.end_hz == 0 ||
      e.arpeggio_count > kArpeggioSteps || (e.arpeggio_count > 0 && e.arpeggio_ms == 0))
    return std::nullopt;
  return e;
}

}  // namespace launcher
