// The spinner: its speed from the ball, the images stepped as it slows, each copied into the
// collision picture, and 500 a full turn.
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/picture.h"
#include "table4_data.h"
#include "tables/table4/spinner.h"
#include "tables/table4/tests/rules_fixture.h"

namespace table4::test {
namespace {

class SpinnerTest : public Table4Test {
 protected:
  void spin(int16_t vy) {
    ball_at(45, 160, 0, vy);
    hit(table4_data::kSpinnerTrigger);
  }
  // The image advances of each of `frames` frames.
  std::vector<int> advances(int frames) {
    std::vector<int> out;
    for (int f = 0; f < frames; ++f) {
      const uint16_t before = rules.spinner_frame;
      engine::run_hook(profile.flow.loop.after_flippers, e);
      out.push_back((rules.spinner_frame - before + kSpinnerImages) % kSpinnerImages);
    }
    return out;
  }
  uint8_t picture_at(int x, int y) { return picture[size_t(y * engine::kPictureWidth + x)]; }
};

TEST_F(SpinnerTest, AFastBallTurnsItEveryFrameThenEverMoreSlowly) {
  spin(-800);
  EXPECT_EQ(rules.spinner_speed, 800);
  EXPECT_EQ(g.trigger_cooldown, 3);
  const std::vector<int> a = advances(800);
  EXPECT_EQ(std::vector<int>(a.begin(), a.begin() + 480), std::vector<int>(480, 1));
  // The last 32 frames (speed 31 to 0) advance every ninth frame.
  int last = 0;
  for (size_t f = a.size() - 32; f < a.size(); ++f) last += a[f];
  EXPECT_GE(last, 3);
  EXPECT_LE(last, 4);
  EXPECT_EQ(rules.spinner_speed, 0);
}

TEST_F(SpinnerTest, ASlowBallAdvancesInThe9thAnd18thFrames) {
  spin(20);
  const std::vector<int> a = advances(20);
  std::vector<int> want(20, 0);
  want[8] = want[17] = 1;
  EXPECT_EQ(a, want);
}

TEST_F(SpinnerTest, SixAdvancesScore500AndTheCountCarriesOverBetweenSpins) {
  spin(350);  // one advance a frame, counted in it
  advances(4);
  EXPECT_EQ(score(), 0u);
  rules.spinner_speed = 0;
  spin(-340);
  advances(1);
  EXPECT_EQ(score(), 0u);
  advances(1);
  EXPECT_EQ(score(), 500u);
  EXPECT_EQ(g.sound_request, 7);
  EXPECT_EQ(rules.spinner_steps, 0);
}

TEST_F(SpinnerTest, TheImageShownIsTheOneInThePicture) {
  spin(400);
  for (int f = 0; f < 8; ++f) {
    advances(1);
    const uint8_t want = uint8_t(kSpinnerColour + rules.spinner_frame);
    EXPECT_EQ(picture_at(28, 148), want);
    EXPECT_EQ(picture_at(59, 173), want);
  }
  EXPECT_EQ(picture_at(27, 148), engine::test::kFixtureFloor);
  EXPECT_EQ(picture_at(60, 173), engine::test::kFixtureFloor);
  EXPECT_EQ(picture_at(28, 174), engine::test::kFixtureFloor);
}

}  // namespace
}  // namespace table4::test
