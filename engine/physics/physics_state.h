// Ball, flipper and substep state: written by the physics substep (inside the timer interrupt
// when the timer is hooked) and by the main loop and the rule handlers.
#pragma once

#include <array>
#include <cstdint>

namespace engine {

constexpr int kBallSlots = 5;
constexpr int kBallWidth = 15;
constexpr int kBallHeight = 14;
constexpr int kProbeCount = 48;

// The five ball slots, held in parallel arrays as the rules address them by slot.
struct BallState {
  std::array<int16_t, kBallSlots> ball_x{};
  std::array<int16_t, kBallSlots> ball_y{};
  std::array<int16_t, kBallSlots> ball_vx{};    // 1/128 px per substep, + right
  std::array<int16_t, kBallSlots> ball_vy{};    // 1/128 px per substep, + down
  std::array<int16_t, kBallSlots> ball_x_acc{};
  std::array<int16_t, kBallSlots> ball_y_acc{};
  std::array<uint16_t, kBallSlots> ball_active{};
  std::array<uint8_t, kBallSlots> ball_level{};  // 0 table, 1 ramp
};

// P0..P9, editable in the operator menu.
using PhysicsParams = std::array<uint16_t, 10>;

constexpr int kLeftFlipper = 0;
constexpr int kRightFlipper = 1;
constexpr int16_t kFlipperUp = 0;
constexpr int16_t kFlipperRest = 9;

struct FlipperState {
  std::array<int16_t, 2> flipper_position{2, 2};      // [0] left, [1] right; 0 up .. 9 rest
  std::array<int16_t, 2> flipper_old_position{2, 2};  // shapes currently in the picture
  std::array<uint8_t, 2> flipper_moving{};
};

// Fields of the substep and the bounce that other routines read.
struct SubstepState {
  uint16_t hit_count = 0;
  std::array<uint8_t, kProbeCount> hit_list{};
  uint8_t first_round = 0;
  uint8_t flipper_hit = 0;  // 0, or 1 / 2: the rising left / right flipper was touched
  uint8_t bounce_normal = 0;
  uint8_t bounce_normal_opposite = 0;
  int16_t reflect_dx = 0;
  int16_t reflect_dy = 0;
  // The kicker gate of the tables that keep their own (PhysicsTable::kicker_gate); their main
  // loop counts it down once per frame, their kicker hook sets it.
  uint8_t kicker_cooldown = 0;
};

}  // namespace engine
