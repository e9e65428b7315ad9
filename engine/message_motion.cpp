/*
 * Builds the dot-message motion tables at compile time and steps through them. Each table is a
 * list of DotMove offsets. vertical() builds the wave, flag and drop tables from a dy list with
 * one fixed dx, and the snake is expanded from run-length pairs. next_motion returns one offset
 * per call and advances a phase held by the caller, wrapping at the end. Tables marked
 * repeat_first play their first move twice at each wrap, by way of the 0xFFFF phase.
 */
#include "engine/message_motion.h"

#include <cstddef>

namespace engine {
namespace {

template <std::size_t N>
constexpr std::array<DotMove, N> vertical(const int8_t (&dy)[N], int8_t dx) {
  std::array<DotMove, N> moves{};
  for (std::size_t i = 0; i < N; ++i) moves[i] = {dx, dy[i]};
  return moves;
}

constexpr int8_t kWaveDy[] = {0, 0, 0, 1, 1,  1,  2,  2,  2,  3,  3,  2,  2,  2,  1,  1,  1,  1,
                              0, 0, 0, 0, -1, -1, -1, -2, -2, -2, -3, -3, -2, -2, -2, -1, -1, -1};
constexpr int8_t kFlagDy[] = {0, 0, 0, 1,  1,  1,  2,  2,  2,  3,  3,  2,  2,  2,  1,  1,  1,
                              0, 0, 0, -1, -1, -1, -2, -2, -2, -3, -3, -2, -2, -2, -1, -1, -1};
constexpr int8_t kDropDy[] = {1, 2, 1, 3, 1, 2, 1, 1};

// The wave drifts two columns left on every move, while the flag and drop only move vertically.
constexpr auto kWaveMoves = vertical(kWaveDy, -2);
constexpr auto kFlagMoves = vertical(kFlagDy, 0);
constexpr auto kDropMoves = vertical(kDropDy, 0);
static_assert(kWaveMoves.size() == 36 && kFlagMoves.size() == 34);

// The snake: up, a rounded turn to the right, down, a turn to the left, then ever faster left.
struct Run {
  DotMove move;
  int count;
};
constexpr Run kSnakeRuns[] = {
    {{0, -1}, 4}, {{1, -1}, 1}, {{0, -1}, 3}, {{1, -1}, 1}, {{0, -1}, 2},  {{1, -1}, 1},
    {{0, -1}, 1}, {{1, -1}, 4}, {{1, 0}, 1},  {{1, -1}, 1}, {{1, 0}, 2},   {{1, -1}, 1},
    {{1, 0}, 3},  {{1, -1}, 1}, {{1, 0}, 22}, {{1, 1}, 1},  {{1, 0}, 3},   {{1, 1}, 1},
    {{1, 0}, 2},  {{1, 1}, 1},  {{1, 0}, 1},  {{1, 1}, 4},  {{0, 1}, 1},   {{1, 1}, 1},
    {{0, 1}, 2},  {{1, 1}, 1},  {{0, 1}, 3},  {{1, 1}, 1},  {{0, 1}, 8},   {{-1, 1}, 1},
    {{0, 1}, 3},  {{-1, 1}, 1}, {{0, 1}, 2},  {{-1, 1}, 1}, {{0, 1}, 1},   {{-1, 1}, 4},
    {{-1, 0}, 1}, {{-1, 1}, 1}, {{-1, 0}, 2}, {{-1, 1}, 1}, {{-1, 0}, 3},  {{-1, 1}, 1},
    {{-1, 0}, 4}, {{-2, 0}, 4}, {{-3, 0}, 4}, {{-4, 0}, 6}, {{-5, 0}, 60},
};

constexpr int snake_length() {
  int length = 0;
  for (const Run& run : kSnakeRuns) length += run.count;
  return length;
}
// This keeps the array size of 178 used by expand_snake in step with the runs.
static_assert(snake_length() == 178, "the snake's runs make its 178 moves");

constexpr std::array<DotMove, 178> expand_snake() {
  std::array<DotMove, 178> moves{};
  std::size_t i = 0;
  for (const Run& run : kSnakeRuns)
    for (int n = 0; n < run.count; ++n) moves[i++] = run.move;
  return moves;
}
constexpr auto kSnakeMoves = expand_snake();

constexpr uint16_t kRepeatFirst = 0xFFFF;  // phase that takes the first value once more

}  // namespace

// This table is defined as a plain array and, unlike the four below, is not wrapped in a
// MotionTable here.
const std::array<DotMove, 50> kBreakUpMoves = {{
    {6, 0},   {2, 2},  {4, -8}, {-6, 0}, {8, -2},  {8, 4},   {-2, 6}, {-4, -2}, {0, -4}, {6, 6},
    {-2, 8},  {-6, 0}, {2, 4},  {4, -2}, {8, -4},  {-4, -8}, {8, 2},  {-4, 4},  {6, 2},  {-2, -8},
    {-8, -2}, {4, 4},  {8, 2},  {2, -4}, {-6, -2}, {2, 8},   {6, 8},  {2, -6},  {4, 8},  {6, 0},
    {4, -6},  {-8, 4}, {6, -2}, {0, 4},  {4, 2},   {-4, -6}, {-2, 2}, {2, -2},  {2, 8},  {-2, 4},
    {-6, -6}, {4, -4}, {0, 6},  {-2, 6}, {-8, -2}, {4, 6},   {-6, 6}, {-8, -2}, {-8, 2}, {0, 8},
}};

// kWaveLeft wraps straight to move 0; the flag, drop and snake repeat their first move at each
// wrap.
const MotionTable kWaveLeft{kWaveMoves, false};
const MotionTable kFlag{kFlagMoves, true};
const MotionTable kDrop{kDropMoves, true};
const MotionTable kSnake{kSnakeMoves, true};

int16_t next_motion(const MotionTable& table, uint16_t& phase) {
  // For example, with the 8-move drop table: phases 0 to 7 return moves 0 to 7, and the call at 7
  // sets 0xFFFF. The next call returns move 0 and sets phase 0, so the call after that returns
  // move 0 again.
  if (phase == kRepeatFirst) {
    phase = 0;
    return table.moves[0].offset();
  }
  // A phase beyond this table, such as one left over from a longer table, restarts at move 0.
  const std::size_t index = phase < table.moves.size() ? phase : 0;
  if (index + 1 < table.moves.size()) phase = uint16_t(index + 1);
  else phase = table.repeat_first ? kRepeatFirst : 0;
  return table.moves[index].offset();
}

}  // namespace engine
