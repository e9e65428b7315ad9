// A table's rules on a small fixture table: the fixture's picture (the table's trigger and kicker
// colours drawn as areas on a plain floor) and stand-in art, the table's machine with its VGA in
// the table mode (no interrupt handler: frame waits poll the retrace), and the helpers every
// table's rules tests use.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/ball_drawing.h"
#include "engine/end_of_ball.h"
#include "engine/player_block.h"
#include "engine/state.h"
#include "engine/testing/art_kit.h"
#include "engine/testing/test_machine.h"

namespace engine::test {

constexpr uint8_t kFixtureFloor = 20;

// A rectangle of one colour, corners included.
struct Area {
  uint8_t colour;
  int x0, y0, x1, y1;
};

// A picture of the floor colour with the areas drawn on it.
std::vector<uint8_t> area_picture(std::span<const Area> areas);

// A message as show_message built it: its dot list.
using Dots = std::vector<uint16_t>;
Dots dots_until_end(const GameState& state);

// Resets the state, puts the VGA in the table mode on page 0 out of the retrace, and gives the
// state its collision picture.
void enter_table_mode(pc::Machine& m, gfx::Graphics& graphics, Engine& e, uint8_t* picture);
// The ball that a handler sees, at (x, y) on a level.
void put_ball(GameState& g, int16_t x, int16_t y, int16_t vx, int16_t vy, uint8_t level);
std::array<uint8_t, 3> read_dac(pc::Machine& m, uint8_t index);
// The dots that `show` leaves on a fresh engine of the profile (without its after-message hook).
Dots scratch_dots(pc::Machine& m, const TableProfile& profile, RuleState rules,
                  const std::function<void(Engine&)>& show);

// A fixture table's data: the picture of its areas, a palette, the stand-in art, and `view`, the
// table's data pointing into them. A table's fixture adds what its rules look at.
template <class View>
struct FixtureTable {
  FixtureTable(std::span<const Area> areas, const gfx::GraphicsTable& graphics, int lamps,
               int flippers = 2)
      : picture(area_picture(areas)), palette(768), art(graphics, lamps, flippers) {
    art.fill(view);
    view.picture = picture;
    view.palette = palette;
  }

  std::vector<uint8_t> picture, palette;
  FixtureArt art;
  View view;
};

// Whether a hit runs out the trigger cooldown first.
enum class Cooldown : uint8_t { kAsLeft, kRunOut };

template <class Fixture>
struct HasFixture {
  Fixture fixture;
};

// `Fixture` owns the data: `view` (the table's data) and `picture`.
template <class Rules, class Fixture>
class RulesTest : public ::testing::Test,
                  protected HasFixture<Fixture>,
                  protected TableMachine<Rules> {
 protected:
  template <class MakeProfile>
  explicit RulesTest(MakeProfile make_profile, Cooldown hit_cooldown = Cooldown::kAsLeft)
      : TableMachine<Rules>(this->fixture.view, make_profile),
        picture(this->fixture.picture),
        hit_cooldown_(hit_cooldown) {
    enter_table_mode(this->m, this->graphics, this->e, picture.data());
  }

  void ball_at(int16_t x, int16_t y, int16_t vx = 0, int16_t vy = 0, uint8_t level = 0) {
    put_ball(this->g, x, y, vx, vy, level);
  }
  // Runs the colour's handler through the dispatcher, as the ball drawing does.
  void hit(uint8_t colour) {
    if (hit_cooldown_ == Cooldown::kRunOut) this->g.trigger_cooldown = 0;
    dispatch_playfield_event(this->e, colour);
  }
  // The kicker just touched acted as a wall: no kick, no cooldown, no sound.
  void expect_no_kick() {
    EXPECT_EQ(this->g.bumper_kick, 0);
    EXPECT_EQ(this->g.trigger_cooldown, 0);
    EXPECT_EQ(this->g.sound_request, kNoSound);
  }
  uint8_t lamp(int n) { return lamp_state(this->g, n); }
  uint32_t score() const { return player_score(this->g); }
  void set_score(uint32_t s) { set_player_score(this->g, s); }
  std::array<uint8_t, 3> dac(uint8_t index) { return read_dac(this->m, index); }
  // Two players of three balls from the table's start blocks; player 1 has scored 1,000 in the
  // ball about to end.
  void start_two_player_game() {
    this->g.players = 2;
    this->g.balls_per_game = 3;
    reset_player_blocks(this->g, this->profile.flow.players.block_start);
    set_score(1'000);
    this->g.score_at_ball_start = 0;
  }
  // The table's end of ball, as the main loop runs it.
  void end_ball() { run_end_of_ball(this->e); }
  // Player 1's tilted ball ends with an extra ball pending: nothing is paid, the tilt and the
  // extra ball are gone, and player 2 is up.
  void expect_tilted_ball_pays_nothing_and_loses_the_extra_ball() {
    this->g.tilted = 1;
    this->g.shoot_again_pending = 1;
    end_ball();
    EXPECT_EQ(saved_score(this->g, 1), 1'000u);
    EXPECT_EQ(this->g.tilted, 0);
    EXPECT_EQ(this->g.shoot_again_pending, 0);
    EXPECT_EQ(this->g.current_player, 2);
  }
  Dots dots_shown_by(const std::function<void(Engine&)>& show) {
    return scratch_dots(this->m, this->profile, &this->rules, show);
  }

  std::vector<uint8_t> picture;  // the collision copy

 private:
  Cooldown hit_cooldown_;
};

// A table's rules test at the end of player 1's ball in a game of two.
template <class TableTest>
class EndOfBallTest : public TableTest {
 protected:
  EndOfBallTest() { this->start_two_player_game(); }
};

}  // namespace engine::test
