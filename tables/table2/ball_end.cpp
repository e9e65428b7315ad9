#include "tables/table2/ball_end.h"

#include <array>

#include "engine/end_of_ball.h"
#include "engine/frame_wait.h"
#include "engine/messages.h"
#include "engine/player_block.h"
#include "engine/table_profile.h"
#include "graphics/score_panel.h"
#include "platform/machine.h"
#include "tables/table2/glow.h"
#include "tables/table2/player_state.h"

namespace table2 {
namespace {

using engine::kFontLarge;
using engine::message_at;
namespace style = engine::style;

constexpr int kBonusFrames = 180;
constexpr uint8_t kExtraBallLamp = 44;
constexpr uint8_t kGateLamp = 43;

uint32_t bonus_of_ball(const Table2Rules& r) {
  return 250'000u * (r.station_shots + r.mode_starts + r.satellite_shots) +
         60'000u * (r.asteroid_shots + r.fleet_hits) + 50'000u * r.jackpot_ramp_shots;
}

void clear_bonus_counters(Table2Rules& r) {
  r.station_shots = 0;
  r.mode_starts = 0;
  r.satellite_shots = 0;
  r.asteroid_shots = 0;
  r.jackpot_ramp_shots = 0;
  r.fleet_hits = 0;
}

void pay_ball_bonus(engine::Engine& e) {
  engine::GameState& g = e.g;
  const uint16_t multiplier = Player(g).bonus_multiplier();
  g.bonus_total = bonus_of_ball(rules(e));
  char caption[] = "TOTAL BONUS X ";
  caption[sizeof caption - 2] = char('0' + multiplier);
  engine::add_to_score(g, g.bonus_total * multiplier);
  engine::show_total_bonus(e, caption, message_at(120), message_at(150, 80), g.bonus_total);
  engine::update_score_display(e, engine::player_score(g));
  engine::wait_frames(e, kBonusFrames);
}

// A counted ball: bonus, then the extra ball or the next turn.
void count_the_ball(engine::Engine& e) {
  engine::GameState& g = e.g;
  engine::show_table_at_rest(e, false);
  g.bonus_total = 0;
  if (g.tilted) {
    g.shoot_again_pending = 0;
    g.tilted = 0;
  } else {
    pay_ball_bonus(e);
  }
  clear_bonus_counters(rules(e));
  if (g.shoot_again_pending) {
    g.shoot_again_pending = 0;
    set_lamp(g, kExtraBallLamp, 1);
    engine::show_message(e, "SHOOT AGAIN", kFontLarge, style::kBreakUp, message_at(170));
    engine::wait_frames(e, kBonusFrames);
    return;
  }
  gfx::clear_status_area(e.machine, e.gfx);
  engine::draw_status_line(e);
  engine::next_turn(e);
}

}  // namespace

void end_of_ball(engine::Engine& e) {
  engine::GameState& g = e.g;
  g.balls.ball_level[0] = 0;
  g.balls.ball_level[1] = 0;
  if (!g.tilted && engine::player_score(g) == g.score_at_ball_start) {
    engine::show_message(e, e.table.flow.ball_save, kFontLarge, style::kSlideRight, message_at(1));
  } else if (!g.demo) {
    count_the_ball(e);
  }
  engine::wait_frame(e);
  gfx::clear_status_area(e.machine, e.gfx);
  engine::settle_next_ball(e);
  Table2Rules& r = rules(e);
  r.gate_closed = 0;
  set_lamp(g, kGateLamp, 2);
  set_shooter_gate(e);
}

}  // namespace table2
