// Scan codes (set 1) the table programs look at: the held keys of the keyboard handler and the
// command keys read from the last scan code. A break code is the make code + 0x80.
#pragma once

#include <cstdint>

namespace engine::scan {

constexpr uint8_t kBreak = 0x80;

constexpr uint8_t kEsc = 0x01;
constexpr uint8_t kDigit1 = 0x02;  // "1" to "9" are 0x02 to 0x0A
constexpr uint8_t kDigit0 = 0x0B;
constexpr uint8_t kQ = 0x10;
constexpr uint8_t kT = 0x14;
constexpr uint8_t kY = 0x15;
constexpr uint8_t kI = 0x17;
constexpr uint8_t kP = 0x19;
constexpr uint8_t kEnter = 0x1C;
constexpr uint8_t kCtrl = 0x1D;
constexpr uint8_t kS = 0x1F;
constexpr uint8_t kF = 0x21;
constexpr uint8_t kJ = 0x24;
constexpr uint8_t kLeftShift = 0x2A;
constexpr uint8_t kZ = 0x2C;
constexpr uint8_t kX = 0x2D;
constexpr uint8_t kB = 0x30;
constexpr uint8_t kN = 0x31;
constexpr uint8_t kM = 0x32;
constexpr uint8_t kComma = 0x33;
constexpr uint8_t kPeriod = 0x34;
constexpr uint8_t kSlash = 0x35;
constexpr uint8_t kRightShift = 0x36;
constexpr uint8_t kAlt = 0x38;
constexpr uint8_t kSpace = 0x39;
constexpr uint8_t kF1 = 0x3B;
constexpr uint8_t kF9 = 0x43;
constexpr uint8_t kF10 = 0x44;
constexpr uint8_t kUp = 0x48;
constexpr uint8_t kLeft = 0x4B;
constexpr uint8_t kRight = 0x4D;
constexpr uint8_t kDown = 0x50;

// A key counts as down while the last scan code is a make code.
constexpr bool key_down(uint8_t last_scan_code) { return last_scan_code < kBreak; }

}  // namespace engine::scan
