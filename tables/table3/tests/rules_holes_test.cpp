// The Minotaur hole with the ball 1 lock, the right loop and the symbol hole with the ball 2
// lock, the sword hole's mystery awards, and the holds cut short.
#include <gtest/gtest.h>

#include "engine/messages.h"
#include "table3_data.h"
#include "tables/table3/holes.h"
#include "tables/table3/tests/rules_fixture.h"

namespace table3::test {
namespace {

namespace d = table3_data;

// Only ball 0 is active, so multiball checks start false. Each helper puts the ball at its hole
// and returns the hold length from hold_calls.
class HolesTest : public Table3Test {
 protected:
  HolesTest() { g.balls.ball_active = {1, 0, 0, 0, 0}; }
  int minotaur() {
    ball_at(65, 74, 40, -200);
    return hold_calls(0xF4);
  }
  int symbol_hole() {
    ball_at(228, 85, 40, -200);
    return hold_calls(0xF8);
  }
  int sword_hole() {
    ball_at(15, 18, -40, -200);
    return hold_calls(0xF5);
  }
};

// The first visit holds for 50 calls and pays 500,000, then ejects to x 78 with vx 165 and vy 111.
// The second pays 600,000, for 1,100,000 in all.
TEST_F(HolesTest, MinotaurAwardGrowsByAHundredThousand) {
  set_score(0);
  EXPECT_EQ(minotaur(), 50);
  EXPECT_EQ(score(), 500'000u);
  EXPECT_TRUE(showing("    500000", kFontLargeAt, style::kBreakUp, message_at(100, 41)));
  EXPECT_EQ(g.cur_x, 78);
  EXPECT_EQ(g.cur_vx, 165);
  EXPECT_EQ(g.cur_vy, 111);
  EXPECT_EQ(lamp(table3_data::kMinotaurHoleLamp), kUnlit);
  minotaur();
  EXPECT_EQ(score(), 1'100'000u);
  EXPECT_EQ(rules.minotaur_hole_count, 2);
}

// With lock 1 lit and one ball, the hole locks it: no score, and the ball goes to (297, 346). With
// ball_active[2] set, a second ball plays, so the lit lock is dropped and the ball is ejected at x
// 78 as usual.
TEST_F(HolesTest, MinotaurHoleLocksBallOneIntoTheLaneOrLosesTheLockInMultiball) {
  player().lock1_lit() = 1;
  set_score(0);
  minotaur();
  EXPECT_EQ(score(), 0u);  // a lock pays nothing
  EXPECT_TRUE(showing("BALL 1 LOCKED", kFontLarge, style::kBreakUp, message_at(80)));
  EXPECT_EQ(player().locked_balls(), 1);
  EXPECT_EQ(player().lock1_lit(), 0);
  EXPECT_EQ(g.cur_x, 297);
  EXPECT_EQ(g.cur_y, 346);
  EXPECT_EQ(lamp(table3_data::kLock1Lamp), kUnlit);

  player().locked_balls() = 0;
  player().lock1_lit() = 1;
  g.balls.ball_active[2] = 1;
  minotaur();
  EXPECT_EQ(player().locked_balls(), 0);
  EXPECT_EQ(player().lock1_lit(), 0);
  EXPECT_EQ(g.cur_x, 78);
}

// At quest stage 3 with the jackpot mode running, the hole still pays 500,000 and leaves the mode
// as it was.
TEST_F(HolesTest, AtTheLairWithAModeRunningTheHolePaysItsAward) {
  player().quest_stage() = 3;
  g.mode = kJackpotMode;
  g.mode_seconds = 5;
  set_score(0);
  minotaur();
  EXPECT_EQ(score(), 500'000u);
  EXPECT_EQ(g.mode, kJackpotMode);
}

// Each of the five rounds collects symbols 1 to 4, holding 30 calls each time. The first three pay
// 20,000 and light their lamp. The fourth adds the gods bonus and clears the symbols, so the bonus
// goes 10M, 20M, 30M, 40M and stays 40M on the fifth round.
TEST_F(HolesTest, SymbolHoleCollectsTheLitSymbolAndPaysTheGodsBonus) {
  const uint32_t bonuses[] = {10'000'000, 20'000'000, 30'000'000, 40'000'000, 40'000'000};
  for (const uint32_t bonus : bonuses) {
    for (int s = 0; s < 4; ++s) {
      player().symbol_lit() = 1;
      player().symbols_lit() = uint8_t(s + 1);
      set_score(0);
      EXPECT_EQ(symbol_hole(), 30);
      EXPECT_EQ(player().symbol_lit(), 0);
      if (s < 3) {
        EXPECT_EQ(score(), 20'000u);
        EXPECT_EQ(lamp(table3_data::kFirstSymbolLamp + s), kLit);
      } else {
        EXPECT_EQ(score(), 20'000u + bonus);
        EXPECT_TRUE(showing("GREEK GODS BONUS", kFontLarge, style::kFlag, message_at(15)));
        EXPECT_EQ(player().symbols_lit(), 0);
        for (int l = 0; l < 4; ++l) EXPECT_EQ(lamp(table3_data::kFirstSymbolLamp + l), kUnlit);
      }
    }
  }
  EXPECT_EQ(g.cur_x, 235);
  EXPECT_EQ(g.cur_vx, 180);
}

// The loop sets right_loop_made and the loop shot bit. With lock 2 lit and one ball locked, the
// symbol hole then holds one call, locks ball 2 into the lane and clears the loop flag, leaving
// the lit symbol uncollected.
TEST_F(HolesTest, RightLoopThenSymbolHoleLocksBallTwoOrRaisesTheTimer) {
  ball_at(226, 66, 100, -100);
  hit(d::kRightLoopTrigger);
  EXPECT_EQ(rules.right_loop_made, 1);
  EXPECT_EQ(player().shot_bits(), kLoopShot);
  player().lock2_lit() = 1;
  player().locked_balls() = 1;
  player().symbol_lit() = 1;
  EXPECT_EQ(symbol_hole(), 1);
  EXPECT_TRUE(showing("BALL 2 LOCKED", kFontLarge, style::kHold, message_at(80),
                      {{"SHOOT PEGASUS TO UNLOCK", false, message_at(98, 18)}}));
  EXPECT_EQ(player().locked_balls(), 3);
  EXPECT_EQ(g.cur_x, 297);
  EXPECT_EQ(player().symbol_lit(), 1);  // the symbol still waits
  EXPECT_EQ(rules.right_loop_made, 0);
  EXPECT_EQ(rules.symbol_hold, 0);
  EXPECT_EQ(lamp(table3_data::kSymbolHoleLamp), kUnlit);

  // The timer award: 20, 30, ..., 90, then nothing more.
  for (uint16_t setting = 20; setting <= 100; setting += 10) {
    // Without a lit symbol, a made loop raises the timer setting by 10 while it is at most 89: 80
    // becomes 90, while 90 and 100 stay as they are.
    player().timer_setting() = setting;
    player().symbol_lit() = 0;
    rules.right_loop_made = 1;
    symbol_hole();
    EXPECT_EQ(player().timer_setting(), setting <= 89 ? setting + 10 : setting);
    EXPECT_EQ(rules.right_loop_made, 0);
  }
}

// With one ball and no mode, the sword hole spins and holds 318 calls. A running mode or a second
// active ball skips the spin, and the hold lasts 390. Three visits leave the count at 3.
TEST_F(HolesTest, SwordHoleTimelines) {
  EXPECT_EQ(sword_hole(), 318);  // spin and award
  g.mode = kMinotaurMode;
  g.mode_seconds = 10;
  EXPECT_EQ(sword_hole(), 390);  // a mode runs: no spin
  g.mode = 0;
  g.mode_seconds = 0;
  g.balls.ball_active[1] = 1;
  EXPECT_EQ(sword_hole(), 390);  // two balls: no spin
  EXPECT_EQ(rules.sword_hole_count, 3);
  EXPECT_EQ(lamp(table3_data::kSwordHoleLamp), kUnlit);
}

// The arrival plus 237 counted hits, each after one counter step, bring the hold to its award.
// Forcing mystery_pick to 3 just before the last hit makes that hit pay 3,000,000 and leave
// sword_hold at 80.
TEST_F(HolesTest, TheAwardGivenIsTheLastNameShown) {
  ball_at(15, 18);
  hit(d::kSwordHoleTrigger);
  for (int i = 0; i < 238 - 1; ++i) {
    engine::run_hook(profile.flow.loop.counter_hook, e);
    hit(d::kSwordHoleTrigger);
  }
  rules.mystery_pick = 3;  // "3 MILLION" was shown last
  set_score(0);
  hit(d::kSwordHoleTrigger);
  EXPECT_EQ(rules.sword_hold, 80);
  EXPECT_EQ(score(), 3'000'000u);
}

// Each mystery award, given and (where it can be) refused for 1,000,000.
TEST_F(HolesTest, MysteryAwardsAndTheirReplacement) {
  struct Case {
    uint8_t pick;
    uint32_t award;
    void (*refuse)(Player&, engine::GameState&, Table3Rules&);
  };
  using P = Player;
  // Each refuse function sets state that makes its pick unusable, such as a symbol already lit or
  // the multiplier already at 5. A refused pick pays 1,000,000 and shows PIT with 1 MILLION
  // instead.
  const Case cases[] = {
      {0, 0, [](P& p, engine::GameState&, Table3Rules&) { p.symbol_lit() = 1; }},
      // held in slot 1, the only ball
      {1, 0,
       [](P&, engine::GameState& state, Table3Rules&) {
         state.balls.ball_active = {0, 1, 0, 0, 0};
       }},
      {2, 5'000'000, nullptr},
      {3, 3'000'000, nullptr},
      {4, 1'000'000, nullptr},
      {5, 0, [](P&, engine::GameState& state, Table3Rules&) { state.shoot_again_pending = 1; }},
      {6, 0, [](P& p, engine::GameState&, Table3Rules&) { p.bonus_multiplier() = 5; }},
      {7, 0, [](P&, engine::GameState&, Table3Rules& r) { r.jackpot_lit = 1; }},
      {8, 5'000'000, nullptr},
      {9, 0, [](P& p, engine::GameState&, Table3Rules&) { p.bonus_multiplier() = 5; }},
      {10, 100'000, nullptr},
      {11, 50'000, nullptr},
      {14, 0, nullptr},
      {17, 0, [](P& p, engine::GameState&, Table3Rules&) { p.timer_setting() = 90; }},
  };
  // Every case restarts from these copies, so one award's lamps, balls or score never carry into
  // the next.
  const engine::GameState fresh = g;
  const Table3Rules fresh_rules = rules;
  for (const bool refused : {false, true}) {
    for (const Case& c : cases) {
      if (refused && !c.refuse) continue;
      SCOPED_TRACE(testing::Message() << "pick " << int(c.pick) << (refused ? " refused" : ""));
      g = fresh;
      g.picture = picture.data();
      rules = fresh_rules;
      Player p = player();
      if (refused) c.refuse(p, g, rules);
      // Starting the hold at 153 with spin step 23 means the single hit below gives the award,
      // after which sword_hold reads 80.
      rules.sword_hold = 153;
      rules.spin_step = 23;
      rules.mystery_pick = c.pick;
      ball_at(15, 18);
      set_score(0);
      hit(d::kSwordHoleTrigger);
      EXPECT_EQ(rules.sword_hold, 80);
      if (refused) {
        EXPECT_EQ(score(), 1'000'000u);
        EXPECT_TRUE(showing("PIT", kFontLarge, style::kBreakUp, message_at(130),
                            {{"1 MILLION", false, message_at(146, 80)}}));
        continue;
      }
      EXPECT_EQ(score(), c.award);
      switch (c.pick) {
        case 0: EXPECT_EQ(lamp(table3_data::kFirstSymbolLamp), kBlinking); break;
        case 1:
          EXPECT_EQ(g.balls.ball_active[1], 1);
          EXPECT_EQ(g.balls.ball_y[1], 246);
          EXPECT_EQ(g.balls.ball_vy[1], -600);
          break;
        case 5: EXPECT_EQ(lamp(table3_data::kExtraBallLamp), kLit); break;
        case 6: EXPECT_EQ(lamp(5), kLit); break;
        case 7: EXPECT_EQ(lamp(table3_data::kJackpotLamp), kBlinking); break;
        case 9: EXPECT_EQ(p.bonus_multiplier(), 5); break;
        case 17: EXPECT_EQ(p.timer_setting(), 30); break;
        default: break;
      }
      // The ball stays held after every award (LITE SYMBOL too).
      EXPECT_EQ(g.trigger_cooldown, 1);
    }
  }
}

// A counter of 9 at the spin's start picks award 9, MAX MULTIPLIER. After the arrival and 16 more
// hits, the hold stands at 374 with sound 7 requested.
TEST_F(HolesTest, SpinShowsPitWithTheNamePickedByTheFrameCounter) {
  rules.mystery_counter = 9;
  ball_at(15, 18);
  hit(d::kSwordHoleTrigger);
  for (int i = 0; i < 16; ++i) hit(d::kSwordHoleTrigger);
  EXPECT_EQ(rules.sword_hold, 374);
  EXPECT_EQ(rules.mystery_pick, 9);
  EXPECT_TRUE(showing("PIT", kFontLarge, style::kBreakUp, message_at(130),
                      {{"MAX MULTIPLIER", false, message_at(146, 80)}}));
  EXPECT_EQ(g.sound_request, 7);
}

// Arrival and one hold step leave the hold lamp lit. A hit while tilted does nothing, so the hold
// stays at 49, one below the 50 set on arrival.
TEST_F(HolesTest, EndOfBallEndsAHoldCutShort) {
  ball_at(65, 74);
  hit(d::kMinotaurHoleTrigger);
  hit(d::kMinotaurHoleTrigger);
  EXPECT_EQ(lamp(table3_data::kMinotaurHoleLamp), kLit);
  g.tilted = 1;
  hit(d::kMinotaurHoleTrigger);  // dead while tilted
  EXPECT_EQ(rules.minotaur_hold, 49);
  // The end of ball (here its first step) clears the holds and their lamps.
  rules.sword_hold = 200;
  set_lamp(g, table3_data::kSwordHoleLamp, kLit);
  g.tilted = 0;
  // clear_holds zeroes both holds and their lamps. The next hit at the hole therefore starts a
  // fresh hold of 50.
  clear_holds(e);
  EXPECT_EQ(rules.minotaur_hold, 0);
  EXPECT_EQ(rules.sword_hold, 0);
  EXPECT_EQ(lamp(table3_data::kMinotaurHoleLamp), kUnlit);
  EXPECT_EQ(lamp(table3_data::kSwordHoleLamp), kUnlit);
  // The next visit is an arrival again.
  ball_at(65, 74);
  hit(d::kMinotaurHoleTrigger);
  EXPECT_EQ(rules.minotaur_hold, 50);
}

}  // namespace
}  // namespace table3::test
