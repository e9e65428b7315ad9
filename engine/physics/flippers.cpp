/*
 * Steps each flipper one position per substep, towards up (0) while its key is held and back
 * towards rest (9) when released, and mirrors each change in the collision picture. move_flippers
 * runs step_flipper for the left side and then the right side; whenever a step reports a change,
 * it runs rewrite_flipper_shape for that side. flipper_old_position records which shape is in the
 * picture, so the next rewrite erases the right one. run_move_flippers hands the whole step to the
 * table's hook when one is set.
 */
#include "engine/physics/flippers.h"

#include "engine/physics/picture.h"

namespace engine {

namespace {

constexpr uint8_t kFlipperSound = 4;
constexpr std::array<uint8_t, 2> kFlipperPan{0x10, 0xF0};

PixelList shape_at(const PhysicsTable& table, int side, int16_t position) {
  // An out-of-range position gives an empty shape, so nothing is written.
  if (position < kFlipperUp || position > kFlipperRest) return {};
  return table.flipper_shapes[side][position];
}

bool key_held(const PhysicsState& state, int side) {
  return (side == kLeftFlipper ? state.key_left_flipper : state.key_right_flipper) != 0;
}

}  // namespace

bool step_flipper(PhysicsState& state, int side) {
  int16_t& position = state.flippers.flipper_position[side];
  uint8_t& moving = state.flippers.flipper_moving[side];
  // A tilted flipper is forced to rest, and true is returned so the rest shape gets drawn.
  if (state.tilted) {
    position = kFlipperRest;
    moving = 0;
    return true;
  }
  if (key_held(state, side)) {
    if (position <= kFlipperUp) {
      moving = 0;
      return false;
    }
    // The sound goes out only as the flipper leaves rest; the left flipper posts 0x10 << 8 | 4 =
    // 0x1004.
    if (position == kFlipperRest) {
      state.sound_request = static_cast<int16_t>(kFlipperPan[side] << 8 | kFlipperSound);
      state.sound_spacing = 0;  // played in the next frame
    }
    moving = 1;
    --position;
    return true;
  }
  moving = 0;
  if (position >= kFlipperRest) return false;
  ++position;
  return true;
}

void write_flipper_shape(uint8_t* picture, PixelList shape, int32_t shift, uint8_t colour) {
  for (const uint16_t offset : shape)
    set_picture_colour(picture, kLowerHalf + offset + shift, colour);
}

void rewrite_flipper_shape(PhysicsState& state, const PhysicsTable& table, int side) {
  FlipperState& f = state.flippers;
  const int32_t shift = table.flipper_shape_shift[side];
  // Erasing before writing keeps any points the two shapes share in the flipper colour.
  write_flipper_shape(state.picture, shape_at(table, side, f.flipper_old_position[side]), shift,
                      kFlipperEraseColour);
  write_flipper_shape(state.picture, shape_at(table, side, f.flipper_position[side]), shift,
                      kFlipperColour);
  f.flipper_old_position[side] = f.flipper_position[side];
}

void hold_flippers_if_tilted(PhysicsState& state) {
  if (!state.tilted) return;
  state.flippers.flipper_position = {kFlipperRest, kFlipperRest};
  state.flippers.flipper_moving = {0, 0};
}

void move_flippers(PhysicsState& state, const PhysicsTable& table) {
  for (const int side : {kLeftFlipper, kRightFlipper})
    if (step_flipper(state, side)) rewrite_flipper_shape(state, table, side);
  hold_flippers_if_tilted(state);
}

void run_move_flippers(PhysicsState& state, const PhysicsTable& table) {
  if (table.move_flippers) table.move_flippers(state, table);
  else move_flippers(state, table);
}

}  // namespace engine
