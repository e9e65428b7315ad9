// 16-bit arithmetic as the bounce and the substep do it: sums wrap around, quotients that
// would not fit 16 bits are held at the nearest 16-bit value instead of trapping.
#pragma once

#include <cstdint>

namespace engine {

constexpr int16_t wrap16(int32_t value) { return static_cast<int16_t>(value); }

constexpr int16_t clamp16(int32_t value) {
  return value > INT16_MAX   ? INT16_MAX
         : value < INT16_MIN ? INT16_MIN
                             : static_cast<int16_t>(value);
}

// Truncating division; a divisor of 0 counts as 1.
constexpr int16_t divide16(int32_t dividend, int32_t divisor) {
  return clamp16(dividend / (divisor == 0 ? 1 : divisor));
}

}  // namespace engine
