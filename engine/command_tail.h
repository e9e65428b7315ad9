// The command tail the launcher writes for a table program, as both sides read it: the fixed
// positions in the program segment prefix, the two markers, and the far-address encoding of one
// nibble per character ("0"-"9" and ":"-"?" for 0-15). The launcher includes this header.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/regs.h"

namespace engine::tail {

// Proves that the launcher wrote the tail.
constexpr char kFormatMarker = 'Z';
// Two characters where the driver entry's second and third would stand; neither is a nibble
// character, so a tail that carries them has no driver.
constexpr char kAlternateMarker[2] = {'T', 'G'};

// PSP offsets.
constexpr uint16_t kLength = 0x80;
constexpr uint16_t kFirst = 0x81;  // not read
constexpr uint16_t kPlayers = 0x82;
constexpr uint16_t kDriverEntry = 0x83;
constexpr uint16_t kAlternate = 0x84;
constexpr uint16_t kLauncherArea = 0x8B;
constexpr uint16_t kFormat = 0x9E;
constexpr uint16_t kBalls = 0x9F;
constexpr uint16_t kAngle = 0xA0;
constexpr uint16_t kFlags = 0xA1;
constexpr int kTailChars = kFlags - kFirst + 1;  // 33

// Option flag bits of the character at kFlags (value = character - 0x30).
constexpr uint8_t kFlagSoundFx = 1;
constexpr uint8_t kFlagMusic = 2;
constexpr uint8_t kFlagNoTimer = 4;
constexpr uint8_t kFlagPaletteFlippers = 8;

// Eight characters of a far address: offset low, offset high, segment low, segment high byte,
// each high nibble first.
constexpr void encode_far(pc::FarPtr p, char* out) {
  const uint8_t bytes[4] = {uint8_t(p.off), uint8_t(p.off >> 8), uint8_t(p.seg),
                            uint8_t(p.seg >> 8)};
  for (int i = 0; i < 4; ++i) {
    out[2 * i] = char('0' + (bytes[i] >> 4));
    out[2 * i + 1] = char('0' + (bytes[i] & 15));
  }
}

// Empty when any character stands for no nibble.
constexpr std::optional<pc::FarPtr> decode_far(const uint8_t* in) {
  uint8_t bytes[4] = {};
  for (int i = 0; i < 8; ++i) {
    const uint8_t nibble = uint8_t(in[i] - 0x30);
    if (nibble > 15) return std::nullopt;
    bytes[i / 2] = uint8_t(bytes[i / 2] << 4 | nibble);
  }
  return pc::FarPtr{uint16_t(bytes[2] | bytes[3] << 8), uint16_t(bytes[0] | bytes[1] << 8)};
}

}  // namespace engine::tail
