#include <gtest/gtest.h>

#include <vector>

#include "engine/ball_drawing.h"
#include "engine/tests/effects_fixture.h"
#include "tables/registry.h"

namespace engine {
namespace {

constexpr int kBallX = 100;
constexpr int kBallY = 200;

// Every handler call, and what the next call of a colour should do to the cooldown.
struct Calls {
  std::vector<uint8_t> colours;
  uint8_t cooldown_after = 0;
  bool move_ball = false;
};
Calls* calls = nullptr;

void record(Engine& e, uint8_t colour) {
  calls->colours.push_back(colour);
  e.g.trigger_cooldown = calls->cooldown_after;
  if (calls->move_ball) {
    e.g.cur_x = 10;
    e.g.ball_moved_by_rule = 1;
  }
}

PlayfieldEventTable all_recording() {
  PlayfieldEventTable t;
  t.fill(record);
  return t;
}
const PlayfieldEventTable kRecording = all_recording();

// A ball picture with a 3 x 3 grey core (colour 9) in the middle and transparent elsewhere.
std::vector<uint8_t> ball_art() {
  std::vector<uint8_t> art = {15, 0, 14, 0};
  art.resize(4 + 210, 0);
  for (int r = 6; r < 9; ++r)
    for (int k = 6; k < 9; ++k) art[4 + r * 15 + k] = 9;
  return art;
}

class BallDrawingTest : public test::EffectsTest {
 protected:
  explicit BallDrawingTest(int table = 1) : EffectsTest(table) {
    calls = &log;
    profile.effects.playfield_events = &kRecording;
    profile.effects.ball_sprite_template = art;
    place_ball(kBallX, kBallY);
  }
  ~BallDrawingTest() override { calls = nullptr; }

  void place_ball(int x, int y, uint8_t level = 0) {
    g.cur_x = int16_t(x);
    g.cur_y = int16_t(y);
    g.current_ball_level = level;
    g.ball_moved_by_rule = 0;
  }
  void paint(int x, int y, int w, int h, uint8_t colour) {
    for (int r = y; r < y + h; ++r)
      for (int k = x; k < x + w; ++k) picture[r * 320 + k] = colour;
  }
  // The drawn page at picture position (x, y).
  uint8_t page_pixel(int x, int y) {
    const uint16_t at = uint16_t(gfx::drawn_page_base(graphics) + y * 80 + x / 4);
    return vram(gfx::kVideoSegment, at, x % 4);
  }

  Calls log;
  std::vector<uint8_t> art = ball_art();
};

TEST_F(BallDrawingTest, HandlerWithoutCooldownIsCalledForEveryPixel) {
  paint(kBallX, kBallY, 6, 5, 200);  // 30 pixels of a trigger colour
  draw_ball_with_overlay(e);
  EXPECT_EQ(log.colours, std::vector<uint8_t>(30, 200));
}

TEST_F(BallDrawingTest, CooldownSetByAHandlerEndsTheScan) {
  paint(kBallX, kBallY, 6, 5, 200);
  paint(kBallX + 10, kBallY + 10, 2, 2, 210);
  log.cooldown_after = 5;
  draw_ball_with_overlay(e);
  EXPECT_EQ(log.colours, std::vector<uint8_t>{200});
}

// With a cooldown running no handler runs, but the artwork still covers the ball.
TEST_F(BallDrawingTest, OverlayHidesTheBallDuringACooldown) {
  paint(kBallX + 7, kBallY + 7, 1, 1, 180);  // overlay colour over the core's centre
  paint(kBallX + 6, kBallY + 6, 1, 1, 200);  // a trigger under a core pixel
  g.trigger_cooldown = 3;
  draw_ball_with_overlay(e);
  EXPECT_TRUE(log.colours.empty());
  EXPECT_EQ(page_pixel(kBallX + 7, kBallY + 7), 180);
  EXPECT_EQ(page_pixel(kBallX + 8, kBallY + 8), 9);
  EXPECT_EQ(page_pixel(kBallX, kBallY), 0);  // transparent corner
}

TEST_F(BallDrawingTest, MovedBallIsNotDrawn) {
  paint(kBallX, kBallY, 15, 14, 200);
  log.cooldown_after = 1;
  log.move_ball = true;
  draw_ball_with_overlay(e);
  EXPECT_EQ(log.colours.size(), 1u);
  EXPECT_EQ(page_pixel(kBallX + 7, kBallY + 7), 0);
  EXPECT_EQ(page_pixel(10 + 7, kBallY + 7), 0);
}

// Pixels beside the picture are not read (no wrap into the neighbouring row).
TEST_F(BallDrawingTest, BallAtThePictureEdgeScansOnlyThePicture) {
  paint(0, 300, 1, 14, 200);  // column 0 of the rows beside a ball at the right edge
  place_ball(310, 299);
  draw_ball_with_overlay(e);
  EXPECT_TRUE(log.colours.empty());
}

// The dispatcher's gating, table level and ramp level, for table1 and table5.
TEST_F(BallDrawingTest, DispatchGatingByTiltRampLevelAndPassList) {
  struct Case {
    int table;
    uint8_t level;
    bool tilted;
    uint8_t colour;
    bool runs;
  };
  const Case cases[] = {
      {1, 0, false, 200, true},  {1, 0, true, 200, false}, {1, 0, true, 240, true},
      {1, 1, false, 240, false}, {1, 1, true, 241, true},  {1, 1, false, 244, false},
      {1, 0, false, 169, false}, {5, 1, false, 244, true}, {5, 1, false, 247, false},
      {5, 0, true, 241, false},  {1, 0, false, 170, true},
  };
  for (const Case& c : cases) {
    profile.effects = tables::rows_of(c.table).effects;
    profile.effects.playfield_events = &kRecording;
    g.current_ball_level = c.level;
    g.tilted = c.tilted;
    log.colours.clear();
    dispatch_playfield_event(e, c.colour);
    EXPECT_EQ(!log.colours.empty(), c.runs)
        << "table" << c.table << " level " << int(c.level) << " tilted " << c.tilted << " colour "
        << int(c.colour);
  }
}

TEST_F(BallDrawingTest, RampLevelHasItsOwnBands) {
  paint(kBallX + 7, kBallY + 7, 1, 1, 180);  // table-level artwork: not on the ramp
  paint(kBallX, kBallY, 1, 1, 196);          // a ramp trigger colour, not in the pass list
  paint(kBallX + 1, kBallY, 1, 1, 241);      // the ramp's pass colour
  place_ball(kBallX, kBallY, 1);
  g.tilted = 1;
  draw_ball_with_overlay(e);
  EXPECT_EQ(log.colours, std::vector<uint8_t>{241});
  EXPECT_EQ(page_pixel(kBallX + 7, kBallY + 7), 9);
}

TEST_F(BallDrawingTest, Table1NeverScansRow399) {
  paint(kBallX, 399, 15, 1, 200);
  place_ball(kBallX, 390);
  draw_ball_with_overlay(e);
  EXPECT_TRUE(log.colours.empty());
  paint(kBallX, 398, 1, 1, 201);
  draw_ball_with_overlay(e);
  EXPECT_EQ(log.colours, std::vector<uint8_t>{201});
}

class Table4BallDrawingTest : public BallDrawingTest {
 protected:
  Table4BallDrawingTest() : BallDrawingTest(4) {}
};

bool gate_closed = false;

// Colour 254 ignores the cooldown; a held gate stops every dispatch; row 399 is scanned.
TEST_F(Table4BallDrawingTest, ExtraGatingAndLastRow) {
  profile.effects.dispatch_held = [](const Engine&) { return gate_closed; };
  paint(kBallX, kBallY, 1, 1, 254);
  paint(kBallX + 1, kBallY, 1, 1, 210);
  g.trigger_cooldown = 4;
  log.cooldown_after = 4;
  draw_ball_with_overlay(e);
  EXPECT_EQ(log.colours, std::vector<uint8_t>{254});

  gate_closed = true;
  log.colours.clear();
  draw_ball_with_overlay(e);
  EXPECT_TRUE(log.colours.empty());
  gate_closed = false;

  g.trigger_cooldown = 0;
  log.cooldown_after = 0;
  paint(kBallX, 399, 1, 1, 220);
  place_ball(kBallX, 390);
  draw_ball_with_overlay(e);
  EXPECT_EQ(log.colours, std::vector<uint8_t>{220});
}

}  // namespace
}  // namespace engine
