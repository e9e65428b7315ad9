// Virtual time: PIT input clock ticks since power-on.
#pragma once

#include <cstdint>
#include <limits>

namespace pc {

using Ticks = uint64_t;
constexpr uint32_t kPitHz = 1193182;
constexpr Ticks kNever = std::numeric_limits<Ticks>::max();

constexpr Ticks ticks_from_us(uint64_t us) { return us * kPitHz / 1000000; }

}  // namespace pc
