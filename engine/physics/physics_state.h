// What the physics reads and writes: the ball, flipper and substep state, written by the physics
// substep (inside the timer interrupt when the timer is hooked) and by the main loop and the rule
// handlers, and the engine's fields that the physics reads or posts.
#pragma once

#include <array>
#include <cstdint>

namespace engine {

constexpr int16_t kNoSound = -1;
constexpr int kBallSlots = 5;
constexpr int kBallWidth = 15;
constexpr int kBallHeight = 14;
constexpr int kProbeCount = 48;

// The five ball slots, held in parallel arrays as the rules address them by slot.
struct BallState {
  std::array<int16_t, kBallSlots> ball_x{};
  std::array<int16_t, kBallSlots> ball_y{};
  std::array<int16_t, kBallSlots> ball_vx{};  // 1/128 px per substep, + right
  std::array<int16_t, kBallSlots> ball_vy{};  // 1/128 px per substep, + down
  std::array<int16_t, kBallSlots> ball_x_acc{};
  std::array<int16_t, kBallSlots> ball_y_acc{};
  std::array<uint16_t, kBallSlots> ball_active{};
  std::array<uint8_t, kBallSlots> ball_level{};  // 0 table, 1 ramp
};

// The ten tuning values P0..P9, editable in the operator menu.
struct PhysicsParams {
  uint16_t restitution_x;       // P0: a reflection adds 20/P0 of its computed x change
  uint16_t restitution_y;       // P1: likewise for y
  uint16_t kicker_kick;         // P2: the kicker hooks copy it into bumper_kick
  uint16_t flipper_top_kick_x;  // P3, P4: factors of the kick of a ball on a flipper's top
  uint16_t flipper_top_kick_y;
  uint16_t flipper_face_kick_x;  // P5, P6: factors of the kick of a ball on a flipper's face
  uint16_t flipper_face_kick_y;
  uint16_t ramp_restitution_y;  // P7: added to P1 while the ball is on the ramp level
  uint16_t ramp_restitution_x;  // P8: added to P0 likewise
  uint16_t gravity;             // P9: added to vy once per frame by the main loop
  friend constexpr bool operator==(const PhysicsParams&, const PhysicsParams&) = default;
};

// P0..P9 in order, as the operator menu's editor takes them.
constexpr std::array<uint16_t PhysicsParams::*, 10> kPhysicsParamOrder{
    &PhysicsParams::restitution_x,       &PhysicsParams::restitution_y,
    &PhysicsParams::kicker_kick,         &PhysicsParams::flipper_top_kick_x,
    &PhysicsParams::flipper_top_kick_y,  &PhysicsParams::flipper_face_kick_x,
    &PhysicsParams::flipper_face_kick_y, &PhysicsParams::ramp_restitution_y,
    &PhysicsParams::ramp_restitution_x,  &PhysicsParams::gravity};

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

// All that the physics sees of the engine's state; the engine's own state is one and passes
// itself, so a hook is handed back the engine's state.
struct PhysicsState {
  BallState balls;
  PhysicsParams params{};
  FlipperState flippers;
  SubstepState substep;
  // The collision copy of the 320 x 400 PlayfieldPicture (the table program owns the storage).
  uint8_t* picture = nullptr;
  uint8_t bumper_kick = 0;
  // Read: the kicker gate of most tables, the nudge, the tilt and the held keys.
  uint8_t trigger_cooldown = 0;
  uint8_t nudge_cooldown = 0;
  bool tilted = false;
  bool key_left_flipper = false;
  bool key_right_flipper = false;
  bool key_nudge_left = false;
  bool key_nudge_right = false;
  // Posted by the flippers and the walls.
  int16_t sound_request = kNoSound;  // low byte effect, high byte pan hint
  int16_t sound_spacing = 0;
};

}  // namespace engine
