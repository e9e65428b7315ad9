// The motion tables of the message styles, as picture-offset changes (dy x 320 + dx).
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace engine {

struct DotMove {
  int8_t dx;
  int8_t dy;
  constexpr int16_t offset() const { return int16_t(dy * 320 + dx); }
};

// A table the motion line takes one value a frame from; after the last value it starts again,
// taking the first value twice when repeat_first is set.
struct MotionTable {
  std::span<const DotMove> moves;
  bool repeat_first;
};

// Per-dot velocities of the break-up (style 1); the fountain (style 10) uses the first 25.
extern const std::array<DotMove, 50> kBreakUpMoves;
extern const MotionTable kWaveLeft;  // style 2
extern const MotionTable kFlag;      // styles 3 and 7
extern const MotionTable kDrop;      // style 4
extern const MotionTable kSnake;     // style 5

// The next value of a motion table; phase is the style's position in it.
int16_t next_motion(const MotionTable& table, uint16_t& phase);

}  // namespace engine
