#include "tables/table3/profile.h"

#include "engine/event_rows.h"
#include "engine/table_binding.h"
#include "tables/table3/ball_end.h"
#include "tables/table3/event_tail.h"
#include "tables/table3/holes.h"
#include "tables/table3/kicker_hook.h"
#include "tables/table3/lanes.h"
#include "tables/table3/ramps.h"
#include "tables/table3/rows.h"
#include "tables/table3/shots.h"

namespace table3 {
namespace {

constexpr engine::EventRow kEvents[] = {
    {0xF0, 0xF0, on_ramp_enter}, {0xF1, 0xF1, on_ramp_exit}, {0xF2, 0xF2, on_ramp_guard},
    {0xF3, 0xF3, on_ramp_made}, {0xF4, 0xF4, on_minotaur_or_loop}, {0xF5, 0xF5, shot_sword_hole},
    {0xF6, 0xF6, on_inlane}, {0xF7, 0xF7, on_inlane_guard}, {0xF8, 0xF8, shot_symbol_hole},
    {0xF9, 0xFC, on_target_bank}, {0xFD, 0xFD, on_outlane}, {0xFE, 0xFE, on_gate_left},
};

void use_rules(engine::FlowTable& flow) {
  flow.start_up.after_start_message = after_start_message;
  flow.loop.counter_hook = count_mystery;
  flow.serve.on_ball_drained = on_ball_drained;
  flow.modes.on_end = on_mode_end;
  flow.ball_end.end_of_ball = end_of_ball;
  flow.ball_end.bonus_lines = bonus_lines();
  flow.ball_end.bonus_multiplier = bonus_multiplier;
  flow.modes.names = mode_names();
  // A ball locked or passed through the gate from slot 1 or 2 waits in the lane too.
  flow.plunger.lane_any_of_three = true;
}

}  // namespace

engine::TableProfile make_profile(const Table3Data& data, Table3Rules& rules,
                                  gfx::ArtViews& views) {
  engine::TableProfile profile = engine::bind_rules(
      rows(), views, data,
      {player_block_start(), attract_lamps(), &engine::events_of<kEvents>},
      on_kicker_hit, rules);
  use_rules(profile.flow);
  profile.effects.after_dispatch = event_common_tail;
  profile.physics.bounce_ball = bounce_ball;
  const UpperShapes upper = data.upper_flipper_shapes;
  profile.physics.move_flippers = [upper](engine::GameState& g, const engine::PhysicsTable& t) {
    move_flippers(g, t, upper);
  };
  return profile;
}

}  // namespace table3
