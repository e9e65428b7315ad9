// A table's sound set: the launcher's 25 roles coloured by the theme, own sounds and effect
// order the table states (in its data/music.desc).
#include "resident/sound_sets.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace launcher {
namespace {

// What a sound is made of before a theme colours it.
enum class Voice : uint8_t { kTone, kAccent, kNoise };
// The chord a role steps through: not at all, upward, from its last note down, or upward
// repeating.
enum class Arp : uint8_t { kNone, kChordUp, kChordDown, kChordLoop };

// A role's sound before a theme colours it: hertz, milliseconds, and 0..255 levels; arp_ms is how
// long each chord note lasts.
struct Role {
  Voice voice;
  uint16_t start_hz, end_hz, length_ms;
  uint16_t attack_ms, decay_ms;
  uint8_t sustain;
  uint16_t release_ms;
  uint8_t noise;
  Arp arp;
  uint8_t arp_ms;
  uint8_t volume;
};

// Indexed by SoundRole (its name in kSoundRoleNames).
constexpr Role kRoles[kRecordsPerTable] = {
    {Voice::kTone, 330, 220, 110, 1, 40, 120, 30, 40, Arp::kNone, 0, 230},             // bumper
    {Voice::kAccent, 880, 880, 70, 1, 30, 100, 20, 0, Arp::kNone, 0, 190},             // bonus
    {Voice::kTone, 660, 600, 90, 1, 30, 140, 30, 20, Arp::kNone, 0, 210},              // target
    {Voice::kAccent, 520, 780, 120, 2, 40, 140, 40, 0, Arp::kNone, 0, 190},            // lane
    {Voice::kNoise, 1800, 900, 45, 1, 15, 60, 15, 0, Arp::kNone, 0, 150},              // flipper
    {Voice::kAccent, 392, 392, 360, 2, 60, 150, 80, 0, Arp::kChordUp, 80, 190},        // serve
    {Voice::kNoise, 600, 3500, 260, 5, 80, 120, 80, 0, Arp::kNone, 0, 200},            // plunger
    {Voice::kTone, 700, 700, 120, 2, 20, 170, 30, 0, Arp::kNone, 0, 200},              // sweep
    {Voice::kTone, 500, 140, 300, 2, 60, 150, 80, 30, Arp::kNone, 0, 220},             // scoop
    {Voice::kAccent, 990, 1320, 90, 1, 30, 120, 30, 0, Arp::kNone, 0, 180},            // rollover
    {Voice::kTone, 180, 520, 200, 2, 40, 160, 60, 60, Arp::kNone, 0, 230},             // kick
    {Voice::kTone, 260, 780, 420, 10, 80, 170, 100, 0, Arp::kNone, 0, 210},            // ramp
    {Voice::kAccent, 523, 523, 900, 2, 100, 170, 200, 0, Arp::kChordLoop, 60, 230},    // jackpot
    {Voice::kAccent, 659, 659, 700, 2, 80, 170, 160, 0, Arp::kChordUp, 90, 230},       // extra
    {Voice::kTone, 330, 660, 500, 5, 100, 170, 120, 0, Arp::kChordUp, 120, 220},       // modego
    {Voice::kTone, 660, 330, 500, 5, 100, 150, 150, 0, Arp::kChordDown, 120, 210},     // modeend
    {Voice::kTone, 400, 90, 450, 5, 120, 140, 150, 50, Arp::kNone, 0, 220},            // hole
    {Voice::kAccent, 440, 440, 1000, 2, 80, 180, 200, 0, Arp::kChordLoop, 50, 230},    // multi
    {Voice::kTone, 150, 150, 250, 2, 30, 200, 40, 40, Arp::kNone, 0, 220},             // warning
    {Voice::kTone, 110, 70, 700, 5, 100, 200, 200, 90, Arp::kNone, 0, 240},            // tilt
    {Voice::kTone, 300, 60, 650, 5, 150, 150, 200, 30, Arp::kNone, 0, 220},            // drain
    {Voice::kAccent, 1047, 1047, 140, 1, 50, 100, 40, 0, Arp::kNone, 0, 200},          // total
    {Voice::kAccent, 784, 784, 500, 2, 80, 160, 120, 0, Arp::kChordUp, 60, 220},       // award
    {Voice::kAccent, 523, 1046, 1100, 2, 100, 180, 250, 0, Arp::kChordLoop, 45, 230},  // special
    {Voice::kTone, 392, 196, 1400, 10, 200, 160, 400, 0, Arp::kChordDown, 250, 220},   // gameover
};

// Rounds and clamps to 20..12000 Hz, so a theme's factors never give 0 or overflow uint16_t; e.g.
// the plunger's 3500 Hz at pitch 4 is stored as 12000.
uint16_t scaled(double hz) { return uint16_t(std::clamp(std::lround(hz), 20l, 12000l)); }

// The voice chooses where the colour comes from. A tone adds the theme's grit to the role's noise,
// capped at 255, and takes full vibrato. An accent keeps the role's noise and half the vibrato
// depth. Noise sets only the waveform. Then pitch, sweep and length scale the role's numbers.
Effect themed(SoundRole r, const Theme& t) {
  const Role& role = kRoles[size_t(r)];
  Effect e;
  e.name = effect_name(kSoundRoleNames[size_t(r)]);
  switch (role.voice) {
    case Voice::kTone:
      e.waveform = t.tone;
      e.duty = t.tone_duty;
      e.noise = uint8_t(std::min(255, role.noise + t.grit));
      e.vibrato_cents = t.vibrato_cents;
      e.vibrato_hz = t.vibrato_hz;
      break;
    case Voice::kAccent:
      e.waveform = t.accent;
      e.duty = t.accent_duty;
      e.noise = role.noise;
      e.vibrato_cents = uint8_t(t.vibrato_cents / 2);
      e.vibrato_hz = t.vibrato_hz;
      break;
    case Voice::kNoise: e.waveform = Waveform::kNoise; break;
  }
  const double start = role.start_hz * t.pitch;
  // Sweeps keep their start and reach further (or less far) in the theme's measure.
  const double ratio = std::pow(double(role.end_hz) / role.start_hz, t.sweep);
  // E.g. bumper 330→220 Hz at pitch 1.5, sweep 2: start 495, ratio (2/3)^2 ≈ 0.444, end ≈ 220 Hz.
  // A role with equal ends stays flat at any sweep.
  e.start_hz = scaled(start);
  e.end_hz = scaled(start * ratio);
  // length scales length, decay and release but not attack. Release is capped at the length so its
  // fade cannot begin before the sound does.
  e.length_ms = uint16_t(role.length_ms * t.length);
  e.attack_ms = role.attack_ms;
  e.decay_ms = uint16_t(role.decay_ms * t.length);
  e.sustain = role.sustain;
  e.release_ms = std::min<uint16_t>(uint16_t(role.release_ms * t.length), e.length_ms);
  e.volume = role.volume;
  // Copies four chord notes, reversed for kChordDown; only kChordLoop repeats, the others hold the
  // last note.
  if (role.arp != Arp::kNone) {
    e.arpeggio_ms = role.arp_ms;
    e.arpeggio_count = 4;
    for (int i = 0; i < 4; ++i)
      e.arpeggio[size_t(i)] = t.chord[role.arp == Arp::kChordDown ? 3 - i : i];
    if (role.arp == Arp::kChordLoop) e.flags = kFlagArpeggioLoops;
  }
  return e;
}

// Only a nonzero value replaces the field, so a signature cannot set a field to 0.
template <class T>
void keep_or(T& field, T value) {
  if (value) field = value;
}

// Applied after theming, so signatures override the theme. s.effect is the table's effect number,
// used directly as the index. noise_wave can only switch to noise, and grit replaces the noise
// rather than adding to it.
void signature_sounds(std::span<const Signature> signatures, SoundSet& set) {
  for (const Signature& s : signatures) {
    Effect& e = set[size_t(s.effect)];
    if (s.noise_wave) e.waveform = Waveform::kNoise;
    keep_or(e.start_hz, s.start_hz);
    keep_or(e.end_hz, s.end_hz);
    keep_or(e.length_ms, s.length_ms);
    keep_or(e.decay_ms, s.decay_ms);
    keep_or(e.release_ms, s.release_ms);
    keep_or(e.sustain, s.sustain);
    keep_or(e.noise, s.grit);
    keep_or(e.vibrato_cents, s.vibrato_cents);
    keep_or(e.vibrato_hz, s.vibrato_hz);
  }
}

}  // namespace

// Slot n takes the role the table's order gives effect n, or role n without one; signatures come
// after all slots are filled.
SoundSet sound_set(const TableSounds& sounds) {
  SoundSet set;
  for (size_t n = 0; n < set.size(); ++n) {
    const SoundRole role = sounds.order ? (*sounds.order)[n] : SoundRole(n);
    set[n] = themed(role, sounds.theme);
  }
  signature_sounds(sounds.signatures, set);
  return set;
}

// Each effect is encoded at n × kRecordSize. Any area bytes past the records stay zero from the
// value-initialised array.
std::array<uint8_t, kAreaSize> shared_area_records(const TableSounds& sounds) {
  std::array<uint8_t, kAreaSize> area{};
  const SoundSet set = sound_set(sounds);
  for (int n = 0; n < kRecordsPerTable; ++n) {
    const RecordBytes r = encode_effect(set[size_t(n)]);
    std::copy(r.begin(), r.end(), area.begin() + n * kRecordSize);
  }
  return area;
}

}  // namespace launcher
