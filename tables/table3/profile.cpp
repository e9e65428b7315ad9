#include "tables/table3/profile.h"

#include "tables/table3/ball_end.h"
#include "tables/table3/event_table.h"
#include "tables/table3/kicker_hook.h"
#include "tables/table3/ramps.h"
#include "tables/table3/rows.h"

namespace table3 {
namespace {

void use_rules(engine::FlowTable& flow) {
  flow.after_start_message = after_start_message;
  flow.counter_hook = count_mystery;
  flow.on_ball_drained = on_ball_drained;
  flow.mode_end = on_mode_end;
  flow.end_of_ball = end_of_ball;
  flow.bonus_lines = bonus_lines();
  flow.bonus_multiplier = bonus_multiplier;
  flow.mode_names = mode_names();
  // A ball locked or passed through the gate from slot 1 or 2 waits in the lane too.
  flow.lane_any_of_three = true;
}

}  // namespace

engine::TableProfile make_profile(const Table3Data& data, Table3Rules&, gfx::ArtViews& views) {
  engine::TableProfile profile = engine::table_profile_with(
      rows(), views, data,
      {player_block_start(), kPlayerBlockSize, attract_lamps(), &playfield_events()});
  use_rules(profile.flow);
  profile.effects.after_dispatch = event_common_tail;
  profile.physics.on_kicker_hit = [](engine::GameState& g, uint32_t, int, int slot) {
    on_kicker_hit(g, slot);
  };
  profile.physics.bounce_ball = bounce_ball;
  const UpperShapes upper = data.upper_flipper_shapes;
  profile.physics.move_flippers = [upper](engine::GameState& g, const engine::PhysicsTable& t) {
    move_flippers(g, t, upper);
  };
  return profile;
}

}  // namespace table3
