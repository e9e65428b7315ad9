// The shot harness on a fixture picture where the answer is known: an open floor in a walled
// box, a lane straight up from the left flipper's tip with a trigger at its top, and a trigger
// sealed in a closed box that no shot can reach.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "engine/physics/flippers.h"
#include "engine/physics/physics_state.h"
#include "engine/physics/picture.h"
#include "engine/testing/art_kit.h"
#include "engine/testing/shot_harness.h"
#include "flipper_shape_data.h"
#include "tables/registry.h"

namespace engine::test {
namespace {

constexpr uint8_t kFloor = 20, kWall = 239;
constexpr uint8_t kLaneTop = 243, kSealed = 244;
constexpr int kLaneLeft = 118, kLaneRight = 150;  // the inner columns; the left tip is at 131

std::vector<uint8_t> lane_picture() {
  PictureArt p(kFloor);
  p.rect(0, 0, 3, 399, kWall);
  p.rect(286, 0, 289, 399, kWall);
  p.rect(0, 0, 289, 3, kWall);
  p.rect(kLaneLeft - 4, 40, kLaneLeft - 1, 250, kWall);
  p.rect(kLaneRight + 1, 40, kLaneRight + 4, 250, kWall);
  p.rect(kLaneLeft, 40, kLaneRight, 44, kLaneTop);
  p.rect(20, 100, 60, 140, kWall);
  p.rect(30, 110, 50, 130, kSealed);
  p.thick_line(4, 290, 80, 362, 4, kWall);  // inlanes towards the flippers
  p.thick_line(285, 290, 215, 362, 4, kWall);
  return p.pixels;
}

std::unique_ptr<PictureSim> lane_sim(const std::vector<uint8_t>& picture) {
  SimTable t;
  t.picture = picture;
  t.physics = tables::rows_of(1).physics;
  t.dispatch = [](PictureSim& sim, uint8_t colour) {
    if (colour == kLaneTop) {
      sim.mark("lane");
      sim.move_to(200, 200, 0, 0);  // out of the lane, down to the flippers
    }
    sim.g().trigger_cooldown = 10;
    return true;
  };
  return std::make_unique<PictureSim>(t);
}

ShotReport shots_from(int side, int press_frames = 12) {
  static const std::vector<uint8_t> picture = lane_picture();
  ShotSetup setup;
  setup.side = side;
  setup.press_frames = press_frames;
  setup.feed_x = side == kLeftFlipper ? 70 : 210;
  setup.feed_speeds = {0, 100};
  return shoot([] { return lane_sim(picture); }, setup);
}

TEST(ShotHarness, ShotsFromTheFlipperUnderALaneGoUpItAndNothingReachesASealedTrigger) {
  const ShotReport left = shots_from(kLeftFlipper);
  const ShotReport right = shots_from(kRightFlipper);
  std::printf("lane top: left flipper %.1f%%, right flipper %.1f%%\n", 100 * left.share(kLaneTop),
              100 * right.share(kLaneTop));
  EXPECT_EQ(left.shots, 2 * 30 * 24);
  EXPECT_GT(left.share(kLaneTop), 0.05);
  EXPECT_EQ(left.share("lane"), left.share(kLaneTop));  // a named place counts as its colour
  EXPECT_EQ(left.share(kSealed), 0);
  EXPECT_EQ(right.share(kSealed), 0);
  EXPECT_EQ(left.share("nowhere"), 0);
}

TEST(ShotHarness, BallsThatAreNeverFlippedReachNothing) {
  const ShotReport unflipped = shots_from(kLeftFlipper, 0);
  EXPECT_EQ(unflipped.share(kLaneTop), 0);
  EXPECT_TRUE(unflipped.places.empty());
}

// The flippers come to rest through the table's own flipper step, at the shift its rows give
// (table3's lower shapes stand three rows up): nothing is left where an unshifted shape would be.
TEST(PictureSim, FlippersComeToRestThroughTheTablesOwnStepAtTheirShift) {
  static const std::vector<uint8_t> picture = lane_picture();
  int steps = 0;
  SimTable t;
  t.picture = picture;
  t.physics = tables::rows_of(3).physics;
  t.move_flippers = [&steps](PhysicsState& g, const PhysicsTable& table) {
    ++steps;
    move_flippers(g, table);
  };
  PictureSim sim(t);
  EXPECT_GT(steps, 0);
  const PixelList rest = pixel_list(flipper_shapes::left_flipper_shapes[kFlipperRest]);
  int unshifted = 0;
  for (const uint16_t offset : rest) {
    EXPECT_EQ(picture_colour(sim.g().picture, kLowerHalf + offset - 3 * kPictureWidth),
              kFlipperColour);
    unshifted += picture_colour(sim.g().picture, kLowerHalf + offset) == kFlipperColour;
  }
  EXPECT_LT(unshifted, int(rest.size()) / 2);
  const int before = steps;
  sim.frame();
  EXPECT_EQ(steps, before + 3);  // once a substep
}

}  // namespace
}  // namespace engine::test
