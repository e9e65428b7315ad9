// The saucer: its hold of 32 frames per lit pool ball and 49 more, and its payments.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "table5_data.h"
#include "tables/table5/tests/rules_fixture.h"

namespace table5::test {
namespace {

class SaucerTest : public Table5Test {
 protected:
  struct Hold {
    int frames = 0;                    // held frames up to the release
    std::map<int, uint32_t> payments;  // held frame -> award
  };
  // Touches the saucer, then calls its handler each frame until the ball is let go.
  Hold hold(const std::function<void()>& after_touch = [] {}) {
    Hold h;
    ball_at(52, 226, 30, 40);
    hit(table5_data::kSaucerTrigger);
    EXPECT_EQ(g.ball_moved_by_rule, 0);
    after_touch();
    while (h.frames < 1000) {
      const uint32_t before = score();
      g.ball_moved_by_rule = 0;
      hit(table5_data::kSaucerTrigger);
      ++h.frames;
      EXPECT_EQ(g.ball_moved_by_rule, 1);
      EXPECT_EQ(g.cur_x, 49);
      EXPECT_EQ(g.cur_y, 222);
      if (score() != before) h.payments[h.frames] = score() - before;
      if (g.cur_vx != 0) break;
    }
    return h;
  }
};

TEST_F(SaucerTest, ThreePoolBallsHoldTheBall145FramesAndPayHighestFirst) {
  player().pool_balls_lit() = 3;
  for (int n = 51; n <= 53; ++n) set_lamp(g, n, kPoolBallLit);
  const Hold h = hold();
  EXPECT_EQ(h.frames, 145);
  EXPECT_EQ(h.payments, (std::map<int, uint32_t>{{5, 3'000}, {37, 2'000}, {69, 1'000}}));
  EXPECT_EQ(g.cur_vx, -80);
  EXPECT_EQ(g.cur_vy, 90);
  EXPECT_EQ(g.trigger_cooldown, 15);
  EXPECT_EQ(r.saucer_timer, 0);
  EXPECT_EQ(player().pool_balls_lit(), 0);
  for (int n = 51; n <= 53; ++n) EXPECT_EQ(lamp(n), kPoolBallOut);
}

TEST_F(SaucerTest, WithoutPoolBallsTheHoldIs49FramesAndPaysNothing) {
  const Hold h = hold();
  EXPECT_EQ(h.frames, 49);
  EXPECT_TRUE(h.payments.empty());
}

TEST_F(SaucerTest, PoolBallsLitBetweenTouchAndHoldStopThePayments) {
  const Hold h = hold([&] {
    for (uint8_t c = table5_data::kRightLane1Trigger; c <= table5_data::kRightLane3Trigger; ++c)
      hit(c);  // all seven lit
  });
  EXPECT_EQ(h.frames, 49);
  EXPECT_TRUE(h.payments.empty());
  EXPECT_EQ(player().pool_balls_lit(), 7);
}

}  // namespace
}  // namespace table5::test
