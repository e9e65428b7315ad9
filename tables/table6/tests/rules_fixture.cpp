/*
 * Sets up table6's rules tests on the shared fixture table. FixtureData lays the switch and kicker
 * areas, plus the plunger lane when asked, into a table built with table6's graphics rows.
 * Table6Test's helpers drive the kicker hook at a chosen place and count the scoop's calls until
 * it lets the ball go.
 */
#include "tables/table6/tests/rules_fixture.h"
#include "table6_data.h"

#include <iterator>

#include "tables/table6/rows.h"

namespace table6::test {
namespace {

// A few pixels of each of table6's switches, a bumper and the two slingshots at their places.
constexpr engine::test::Area kAreas[] = {
    {0xD0, 80, 128, 90, 138},   {0xD1, 60, 300, 64, 320},   {0xD2, 200, 300, 204, 320},
    {0xF2, 264, 138, 264, 138}, {0xF3, 92, 78, 92, 78},     {0xF4, 120, 71, 120, 71},
    {0xF5, 148, 67, 148, 67},   {0xF6, 175, 70, 175, 70},   {0xF7, 202, 78, 202, 78},
    {0xF8, 10, 11, 17, 11},     {0xF9, 142, 115, 151, 115}, {0xFA, 50, 119, 67, 122},
    {0xFB, 16, 334, 16, 334},   {0xFC, 275, 336, 275, 336}, {0xFE, 250, 44, 261, 61},
};
// The plunger lane's floor and right wall.
constexpr engine::test::Area kLane[] = {{0xE8, 286, 361, 319, 364}, {0xE8, 313, 300, 319, 364}};

std::vector<engine::test::Area> areas(bool lane_floor) {
  // The switch areas come first; the lane's floor and wall are appended only when `lane_floor` is
  // set.
  std::vector<engine::test::Area> all(std::begin(kAreas), std::end(kAreas));
  if (lane_floor) all.insert(all.end(), std::begin(kLane), std::end(kLane));
  return all;
}

}  // namespace

FixtureData::FixtureData(bool lane_floor)
    : FixtureTable(areas(lane_floor), table6::rows().graphics, 50) {}

void Table6Test::kick(int16_t x, int16_t y) {
  g.balls.ball_x[0] = x;
  g.balls.ball_y[0] = y;
  // Cooldown is zeroed so each call starts as a fresh hit, whatever an earlier kick left behind.
  g.trigger_cooldown = 0;
  profile.physics.on_kicker_hit(g, 0, 0, 0);
}

int Table6Test::scoop_frames() {
  int frames = 0;
  do {
    // Cleared before every hit so each call starts with the flag down.
    g.ball_moved_by_rule = 0;
    hit(table6_data::kScoopTrigger);
    ++frames;
  } while (g.cur_x != 260 && frames < 1000);
  return frames;
}

}  // namespace table6::test
