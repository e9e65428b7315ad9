// table7's additions to the frame (the shooter gate, the ghost glow, the flippers in palette
// mode), the player records' start, and its end of ball.
#include <gtest/gtest.h>

#include <vector>

#include "engine/end_of_ball.h"
#include "engine/flipper_display.h"
#include "table7_data.h"
#include "tables/table7/glow.h"
#include "tables/table7/tests/rules_fixture.h"

namespace table7::test {
namespace {

using engine::kFontLarge;
namespace style = engine::style;

class FlowTest : public Table7Test {
 protected:
  std::vector<uint8_t> gate_colours() {
    std::vector<uint8_t> colours;
    for (const uint16_t pair : fixture.gate) {
      colours.push_back(picture[pair]);
      colours.push_back(picture[pair + 1]);
    }
    return colours;
  }
  void counters() { engine::run_hook(profile.flow.loop.counter_hook, e); }
  uint8_t blue_of(uint8_t colour) { return dac(colour)[2]; }
};

TEST_F(FlowTest, TheGateClosesOnceBallZeroLeavesTheLaneAndOpensAtEachEndOfBall) {
  const std::vector<uint8_t> open = gate_colours();
  g.balls.ball_x[0] = 231;
  counters();
  EXPECT_EQ(r.gate_closed, 0);
  EXPECT_EQ(gate_colours(), open);
  g.balls.ball_active[0] = 0;  // not tested
  g.balls.ball_x[0] = 230;
  counters();
  EXPECT_EQ(r.gate_closed, 1);
  std::vector<uint8_t> closed = open;
  for (uint8_t& c : closed) c = uint8_t(c + kGateShift);
  EXPECT_EQ(gate_colours(), closed);
  EXPECT_EQ(picture[3 * 320 + 242], engine::test::kFixtureFloor);  // only the pairs
  // Open or closed, no gate pixel is a trigger or a kicker: plain, overlay or wall.
  for (const auto& colours : {open, closed}) {
    for (const uint8_t c : colours) EXPECT_TRUE(c < 0xC6 || (c >= 0xD3 && c <= 0xEF)) << int(c);
  }
  counters();
  set_shooter_gate(e);  // a second close leaves it closed
  EXPECT_EQ(gate_colours(), closed);

  for (const uint32_t scored : {0u, 10u}) {  // saved ball, then a counted one
    set_score(scored);
    engine::run_end_of_ball(e);
    EXPECT_EQ(r.gate_closed, 0);
    EXPECT_EQ(gate_colours(), open);
  }
  // An end of ball before ball 0 reached the gate leaves the open gate alone.
  engine::run_end_of_ball(e);
  EXPECT_EQ(gate_colours(), open);
}

TEST_F(FlowTest, TheGlowSwingsFiveDownToZeroUpToEightEveryFifthFrame) {
  std::vector<int> levels;
  for (int frame = 1; frame <= 85; ++frame) {
    counters();
    if (frame % 5 == 0) levels.push_back(blue_of(kGlowDarkest));
  }
  EXPECT_EQ(levels, (std::vector<int>{5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 7, 6, 5}));
  // The last step painted level 5: v = 5 + 3k, red and green a quarter of it.
  EXPECT_EQ(dac(kGlowBrightest), (std::array<uint8_t, 3>{12, 12, 50}));
  EXPECT_EQ(dac(0x9E), (std::array<uint8_t, 3>{2, 2, 8}));
  EXPECT_EQ(r.glow_level, 4);
}

TEST_F(FlowTest, PaletteFlippersShowGreyAndHideInTheGlowsBlue) {
  g.palette_flippers = 1;
  engine::show_flippers(e, 1);  // left frame 1: 0xD4-0xD9 shown, the rest hidden
  engine::show_flippers(e, 7);  // right frame 3: 0xE4, 0xE5, 0xE3, 0xE0 shown
  EXPECT_EQ(dac(0xD4), (std::array<uint8_t, 3>{13, 13, 13}));
  EXPECT_EQ(dac(0xE0), (std::array<uint8_t, 3>{13, 13, 13}));
  EXPECT_EQ(dac(0xD3), (std::array<uint8_t, 3>{0, 0, 2}));
  EXPECT_EQ(dac(0xDD), (std::array<uint8_t, 3>{0, 0, 2}));
  animate_ghost_glow(e);
  for (const uint8_t hidden : {0xD3, 0xDA, 0xDB, 0xDC, 0xE2, 0xE0 - 1, 0xDF, 0xDE, 0xDD}) {
    EXPECT_EQ(dac(hidden), (std::array<uint8_t, 3>{0, 0, 5})) << std::hex << int(hidden);
  }
  EXPECT_EQ(dac(0xD4), (std::array<uint8_t, 3>{13, 13, 13}));
  EXPECT_EQ(r.hidden_flipper_level, 5);
  engine::show_flippers(e, 0);  // keeps the glow's level
  EXPECT_EQ(dac(0xDA), (std::array<uint8_t, 3>{0, 0, 5}));
  EXPECT_EQ(r.hidden_colours[0].count, 6);
}

TEST_F(FlowTest, SpriteFlippersLeaveTheGlowToItsSixteenColours) {
  const auto before = dac(0xD3);
  engine::show_flippers_at_rest(e);
  animate_ghost_glow(e);
  EXPECT_EQ(dac(0xD3), before);
  EXPECT_EQ(r.hidden_colours[0].count, 0);
  EXPECT_EQ(r.hidden_colours[1].count, 0);
}

TEST_F(FlowTest, PlayerFourStartsWithTheBloodLampsOffAndOneGhostBonusLamp) {
  engine::run_hook(profile.flow.start_up.hook, e);
  for (int p = 0; p < 4; ++p) {
    const uint8_t* lamps = g.player_records[size_t(p)].data() + engine::kLampTableAt;
    EXPECT_EQ(lamps[table7_data::kBloodToHitLamp], p == 3 ? kOff : kSlowPulse) << p;
    EXPECT_EQ(lamps[58], p == 3 ? kOff : kSlowPulse) << p;
    EXPECT_EQ(lamps[60], p == 3 ? kPulse : kOff) << p;
    EXPECT_EQ(lamps[table7_data::kFirstLetterLamp], kSlowPulse);
  }
  EXPECT_EQ(lamp(table7_data::kBloodToHitLamp), kSlowPulse);
  EXPECT_EQ(player().jackpot_value(), 40'000'000u);
  EXPECT_EQ(player().bumper_value(), 1'000u);
}

class EndOfBallTest : public engine::test::EndOfBallTest<Table7Test> {
 protected:
  EndOfBallTest() {
    // Messages stand through the waits, to be read at the end.
    profile.effects.message.break_up_start = 60'000;
  }
};

TEST_F(EndOfBallTest, ABallThatScoredNothingIsPlayedAgain) {
  set_score(0);
  g.bonus_total = 3;
  end_ball();
  EXPECT_TRUE(showing("TRY AGAIN", style::kSlideLeft, kFontLarge, 120));
  EXPECT_EQ(g.current_player, 1);
  EXPECT_EQ(g.ball_number, 1);
  EXPECT_EQ(score(), 0u);
  EXPECT_EQ(g.bonus_total, 0u);
}

TEST_F(EndOfBallTest, TheGhostBonusPaysAHundredThousandEachAndZeroIsShown) {
  struct Case {
    uint16_t count;
    uint32_t bonus;
  };
  for (const Case c : {Case{12, 1'200'000}, Case{0, 0}}) {
    SCOPED_TRACE(c.count);
    g.current_player = 1;
    g.bonus_total = c.count;
    set_lamp(g, 59, kPulse);
    const uint32_t before = score();
    g.score_at_ball_start = before - 1;
    end_ball();
    EXPECT_TRUE(showing_with_number("TOTAL BONUS", 120, c.bonus));
    EXPECT_EQ(engine::saved_score(g, 1), before + c.bonus);
    EXPECT_EQ(g.current_player, 2);
    EXPECT_EQ(g.bonus_total, 0u);
    // Lamps 59-66 go out only with a bonus paid.
    engine::change_player(g, kPlayerBlockSize, 1, profile.flow.players.lamp_refresh);
    EXPECT_EQ(lamp(59), c.count ? kOff : kPulse);
  }
}

TEST_F(EndOfBallTest, ATiltLosesTheBonusAndALitExtraBall) {
  g.tilted = 1;
  set_score(0);  // the tilt comes before the ball saver
  g.bonus_total = 4;
  set_lamp(g, 59, kPulse);
  g.shoot_again_pending = 1;
  set_lamp(g, table7_data::kExtraBallLamp, kPulse);
  end_ball();
  EXPECT_EQ(g.tilted, 0);
  EXPECT_EQ(g.shoot_again_pending, 0);
  EXPECT_EQ(engine::saved_score(g, 1), 0u);
  EXPECT_FALSE(showing("TRY AGAIN", style::kSlideLeft, kFontLarge, 120));
  EXPECT_EQ(g.current_player, 2);
  EXPECT_EQ(g.bonus_total, 0u);
  engine::change_player(g, kPlayerBlockSize, 1, profile.flow.players.lamp_refresh);
  EXPECT_EQ(lamp(table7_data::kExtraBallLamp), kOff);
  EXPECT_EQ(lamp(59), kPulse);  // kept although the count restarts
}

TEST_F(EndOfBallTest, AnExtraBallKeepsThePlayerAndTheBall) {
  g.shoot_again_pending = 1;
  set_lamp(g, table7_data::kExtraBallLamp, kPulse);
  end_ball();
  EXPECT_TRUE(showing("SHOOT AGAIN", style::kBreakUp, kFontLarge, 180));
  EXPECT_EQ(g.current_player, 1);
  EXPECT_EQ(g.ball_number, 1);
  EXPECT_EQ(g.shoot_again_pending, 0);
  EXPECT_EQ(lamp(table7_data::kExtraBallLamp), kOff);
  EXPECT_EQ(g.score_at_ball_start, 1'000u);
}

TEST_F(EndOfBallTest, TwoPlayersKeepTheirLaddersAndRedrawTheirLamps) {
  player().ladder_step() = 2;
  player().axe_count() = 5;
  set_lamp(g, 3, 5);                          // a sprite lamp shown
  set_lamp(g, table7_data::kSpiderLamp, 2);   // a palette lamp shown on
  set_lamp(g, table7_data::kJackpotLamp, 5);  // a glow at step 5 goes on glowing
  r.top_lane_flags = {1, 1, 2, 2};
  end_ball();
  EXPECT_EQ(g.current_player, 2);
  EXPECT_EQ(player().ladder_step(), 0);
  set_score(5);
  end_ball();
  EXPECT_EQ(g.current_player, 1);
  EXPECT_EQ(g.ball_number, 2);
  EXPECT_EQ(player().ladder_step(), 2);
  EXPECT_EQ(player().axe_count(), 5);
  EXPECT_EQ(lamp(3), 1);
  EXPECT_EQ(lamp(table7_data::kSpiderLamp), kOn);
  EXPECT_EQ(lamp(table7_data::kJackpotLamp), 5);
  EXPECT_EQ(r.top_lane_flags, (std::array<uint8_t, 4>{1, 1, 2, 2}));  // the game's
}

}  // namespace
}  // namespace table7::test
