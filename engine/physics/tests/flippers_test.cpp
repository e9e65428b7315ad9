/*
 * Tests move_flippers, write_flipper_shape and flipper_frame against a blank picture. ShapeFixture
 * gives every position of each side a one-pixel shape, so a single picture byte shows whether that
 * position was drawn or erased. Each test sets the key flags, tilt or stored positions, calls
 * move_flippers once per substep, and then checks position, moving flag, shape colours and the
 * posted sound. In these tests position 9 is where a released flipper settles and 0 is fully
 * raised.
 */
#include "engine/physics/flippers.h"

#include <gtest/gtest.h>

#include "engine/physics/tests/physics_fixture.h"

namespace engine {
namespace {

// Shape of each position: one pixel in row 200 + position, column 10 (left) or 110 (right).
struct ShapeFixture : PhysicsFixture {
  // Holds the shape offsets that shape_colour reads back. For position p of side s the offset is p
  // * kPictureWidth + 10 + 100 * s; for example, right position 3 is 3 * kPictureWidth + 110.
  std::array<std::array<uint16_t, 10>, 2> offsets{};

  explicit ShapeFixture(int table_number = 1) : PhysicsFixture(table_number) {
    for (int side = 0; side < 2; ++side)
      for (int p = 0; p < 10; ++p) {
        offsets[side][p] = static_cast<uint16_t>(p * kPictureWidth + 10 + 100 * side);
        table.flipper_shapes[side][p] = PixelList(&offsets[side][p], 1);
      }
  }

  // Reads the lower-half picture byte under a shape pixel. The shift argument lets a test look
  // where a table with its own shape shift wrote it.
  uint8_t shape_colour(int side, int position, int32_t shift = 0) {
    return picture[kLowerHalf + offsets[side][position] + shift];
  }
};

// The left key is held from rest. The first call posts the sound and clears sound_spacing. Each
// call raises the flipper one position, drawing the new position and erasing the one below it.
// After nine calls it reaches 0, and further calls leave it there, clear the moving flag and post
// nothing, while the right flipper stays at 9.
TEST(Flippers, HeldKeyRaisesOnePositionPerSubstep) {
  ShapeFixture f;
  f.state.key_left_flipper = 1;
  f.state.sound_spacing = 3;
  move_flippers(f.state, f.table);
  EXPECT_EQ(f.state.sound_request, 0x1004);  // flipper sound, panned left
  EXPECT_EQ(f.state.sound_spacing, 0);
  for (int16_t want = 8; want >= 0; --want) {
    if (want < 8) move_flippers(f.state, f.table);
    EXPECT_EQ(f.state.flippers.flipper_position[kLeftFlipper], want);
    EXPECT_EQ(f.state.flippers.flipper_moving[kLeftFlipper], 1);
    EXPECT_EQ(f.shape_colour(kLeftFlipper, want), kFlipperColour);
    EXPECT_EQ(f.shape_colour(kLeftFlipper, want + 1), kFlipperEraseColour);
  }
  f.state.sound_request = kNoSound;
  for (int i = 0; i < 3; ++i) {
    move_flippers(f.state, f.table);
    EXPECT_EQ(f.state.flippers.flipper_position[kLeftFlipper], 0);
    EXPECT_EQ(f.state.flippers.flipper_moving[kLeftFlipper], 0);
  }
  EXPECT_EQ(f.state.sound_request, kNoSound);
  EXPECT_EQ(f.state.flippers.flipper_position[kRightFlipper], 9);
}

// With the key released from fully raised, each call lowers the flipper one position toward 9
// without setting the moving flag. Once at rest, move_flippers does not redraw the shape, so the
// cleared pixel stays 0.
TEST(Flippers, ReleasedKeyFallsBackToRestWithoutMoving) {
  ShapeFixture f;
  f.state.flippers.flipper_position = f.state.flippers.flipper_old_position = {0, 9};
  for (int16_t want = 1; want <= 9; ++want) {
    move_flippers(f.state, f.table);
    EXPECT_EQ(f.state.flippers.flipper_position[kLeftFlipper], want);
    EXPECT_EQ(f.state.flippers.flipper_moving[kLeftFlipper], 0);
  }
  f.picture[kLowerHalf + f.offsets[kLeftFlipper][9]] = 0;
  move_flippers(f.state, f.table);  // at rest: the shape is left alone
  EXPECT_EQ(f.shape_colour(kLeftFlipper, 9), 0);
  EXPECT_EQ(f.state.sound_request, kNoSound);
}

// Pressing the right key while that flipper is at 5 moves it to 4 and marks it moving, but posts
// no sound. The sound comes only when the press starts from 9, as the second call shows.
TEST(Flippers, PressingWhileFallingBackMakesNoSound) {
  ShapeFixture f;
  f.state.flippers.flipper_position = f.state.flippers.flipper_old_position = {9, 5};
  f.state.key_right_flipper = 1;
  move_flippers(f.state, f.table);
  EXPECT_EQ(f.state.flippers.flipper_position[kRightFlipper], 4);
  EXPECT_EQ(f.state.flippers.flipper_moving[kRightFlipper], 1);
  EXPECT_EQ(f.state.sound_request, kNoSound);

  f.state.flippers.flipper_position[kRightFlipper] = 9;
  move_flippers(f.state, f.table);
  EXPECT_EQ(f.state.sound_request, static_cast<int16_t>(0xF004));  // panned right
}

// Tilt overrides the held keys. Both flippers go to 9 on the first call, stop moving, and are
// redrawn at rest on every call, even after the test clears the left rest pixel. The old positions
// 3 and 0 are erased and no sound is posted.
TEST(Flippers, TiltDropsBothToRestAndRewritesTheirShapes) {
  ShapeFixture f;
  f.state.flippers.flipper_position = f.state.flippers.flipper_old_position = {3, 0};
  f.state.flippers.flipper_moving = {1, 1};
  f.state.key_left_flipper = f.state.key_right_flipper = 1;
  f.state.tilted = 1;
  for (int substep = 0; substep < 3; ++substep) {
    f.picture[kLowerHalf + f.offsets[kLeftFlipper][9]] = 0;
    move_flippers(f.state, f.table);
    EXPECT_EQ(f.state.flippers.flipper_position, (std::array<int16_t, 2>{9, 9}));
    EXPECT_EQ(f.state.flippers.flipper_moving, (std::array<uint8_t, 2>{0, 0}));
    EXPECT_EQ(f.shape_colour(kLeftFlipper, 9), kFlipperColour);
    EXPECT_EQ(f.shape_colour(kRightFlipper, 9), kFlipperColour);
  }
  EXPECT_EQ(f.shape_colour(kLeftFlipper, 3), kFlipperEraseColour);
  EXPECT_EQ(f.shape_colour(kRightFlipper, 0), kFlipperEraseColour);
  EXPECT_EQ(f.state.sound_request, kNoSound);
}

// Starting from a default FlipperState, seven calls bring both the current and the old positions
// to rest.
TEST(Flippers, StartPositionsSwingDownToRest) {
  ShapeFixture f;
  f.state.flippers = FlipperState{};
  for (int i = 0; i < 7; ++i) move_flippers(f.state, f.table);
  EXPECT_EQ(f.state.flippers.flipper_position, (std::array<int16_t, 2>{9, 9}));
  EXPECT_EQ(f.state.flippers.flipper_old_position, (std::array<int16_t, 2>{9, 9}));
}

// Each table draws its shapes at its own offset from the shape pixels. The Case columns give that
// shift for the left and right sides of tables 1, 4 and 5.
TEST(Flippers, ShapesAreWrittenAtTheTablesShift) {
  struct Case {
    int table;
    int32_t left, right;
  };
  for (const Case c : {Case{1, 0, 0}, Case{4, 321, 326}, Case{5, 0, 5}}) {
    SCOPED_TRACE(c.table);
    ShapeFixture f(c.table);
    f.state.key_left_flipper = f.state.key_right_flipper = 1;
    move_flippers(f.state, f.table);
    EXPECT_EQ(f.shape_colour(kLeftFlipper, 8, c.left), kFlipperColour);
    EXPECT_EQ(f.shape_colour(kRightFlipper, 8, c.right), kFlipperColour);
    EXPECT_EQ(f.shape_colour(kLeftFlipper, 9, c.left), kFlipperEraseColour);
  }
}

// The expectations show that offset 0 lands on picture[kLowerHalf] and 63999 lands on the last
// byte. The calls must also finish for offsets 64000 and 65535, and for a shift of -70000, which
// puts every offset before the picture.
TEST(Flippers, ShapesOutsideThePictureAreNotWritten) {
  PhysicsFixture f;
  const uint16_t far_offsets[] = {0, 63999, 64000, 65535};
  write_flipper_shape(f.state.picture, far_offsets, 0, kFlipperColour);
  write_flipper_shape(f.state.picture, far_offsets, -70000, kFlipperColour);
  EXPECT_EQ(f.picture[kLowerHalf], kFlipperColour);
  EXPECT_EQ(f.picture[kPictureSize - 1], kFlipperColour);
}

// Positions 0, 1 to 3, 4 to 6 and 7 to 9 give left frames 0 to 3. The right side uses the same
// grouping plus 4, giving frames 4 to 7.
TEST(Flippers, FrameOfAPosition) {
  const int left[10] = {0, 1, 1, 1, 2, 2, 2, 3, 3, 3};
  for (int16_t p = 0; p < 10; ++p) {
    EXPECT_EQ(flipper_frame(kLeftFlipper, p), left[p]);
    EXPECT_EQ(flipper_frame(kRightFlipper, p), left[p] + 4);
  }
}

}  // namespace
}  // namespace engine
