// The tilted drop on a fixture picture where the answer is known: a wedge with a single top point
// and a pocket narrower than the ball.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/art_kit.h"
#include "engine/testing/picture_sim.h"
#include "tables/registry.h"

namespace engine::test {
namespace {

constexpr uint8_t kFloor = 20, kWall = 239;

// The wedge's top point is (30, 200); the V's two walls meet at (265, 200); nothing under either.
std::vector<uint8_t> drop_picture() {
  PictureArt p(kFloor);
  p.rect(0, 0, 3, 399, kWall);
  p.rect(286, 0, 289, 399, kWall);
  for (int dy = 0; dy <= 10; ++dy) p.rect(30 - dy, 200 + dy, 30 + dy, 200 + dy, kWall);
  p.thick_line(250, 170, 265, 200, 3, kWall);
  p.thick_line(280, 170, 265, 200, 3, kWall);
  return p.pixels;
}

struct DropSim : PictureSim {
  static SimTable table() {
    static const std::vector<uint8_t> picture = drop_picture();
    SimTable t;
    t.picture = picture;
    t.physics = tables::rows_of(1).physics;
    t.flippers = {"dead flippers", 0, 0, -1, -1};  // tilted: the ball runs on to the drain
    t.dispatch = [](PictureSim&, uint8_t) { return false; };
    return t;
  }
  DropSim() : PictureSim(table()) {}
};

// A ball the walls hold is a fault at every table angle; one set down still, balanced on a
// wall's single top point, is not, since it drains when set down a pixel to either side.
TEST(TiltedDrop, APocketIsAFaultAtEveryAngleAPointABallIsSetDownOnIsNot) {
  const Point on_the_point{23, 186};  // its bottom middle just over (30, 200)
  const Point over_the_v{258, 150};
  const Point places[] = {on_the_point, over_the_v, {40, 150}};
  const TiltedDrops drops = drop_tilted(
      places, [] { return DropSim(); }, [](Point) { return false; });
  EXPECT_EQ(drops.dropped, 3);
  for (const char* angle : {"angle 0", "angle 1", "angle 2"})
    EXPECT_NE(drops.faults.find(std::string(angle) + ", dropped at (258, 150): stuck"),
              std::string::npos)
        << angle;
  EXPECT_EQ(drops.faults.find("(23, 186)"), std::string::npos) << drops.faults;
  EXPECT_EQ(drops.faults.find("(40, 150)"), std::string::npos) << drops.faults;
}

}  // namespace
}  // namespace engine::test
