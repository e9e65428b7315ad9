#include "tables/table5/profile.h"

#include "engine/mode_timer.h"
#include "tables/table5/ball_end.h"
#include "tables/table5/event_table.h"
#include "tables/table5/kicker_hook.h"
#include "tables/table5/lanes.h"
#include "tables/table5/lit_shots.h"
#include "tables/table5/outlane_gate.h"
#include "tables/table5/rows.h"

namespace table5 {

engine::TableProfile make_profile(const Table5Data& data, Table5Rules& rules,
                                  gfx::ArtViews& views) {
  engine::TableProfile profile = engine::table_profile_with(
      rows(), views, data,
      {player_block_start(), kPlayerBlockSize, attract_lamps(), &playfield_events()});
  rules.gate = data.outlane_gate;
  engine::FlowTable& flow = profile.flow;
  flow.after_start_message = close_outlane_gate;
  flow.before_sound_queue = step_lit_shots;
  flow.after_keys = change_lanes;
  flow.end_of_ball = end_of_ball;
  flow.tick_mode_timer = engine::tick_millions_per_second_timer;
  profile.physics.on_kicker_hit = [](engine::GameState& g, uint32_t offset, int, int slot) {
    on_kicker_hit(g, offset, slot);
  };
  return profile;
}

}  // namespace table5
