#include "tables/table7/profile.h"

#include "engine/mode_timer.h"
#include "tables/table7/ball_end.h"
#include "tables/table7/event_table.h"
#include "tables/table7/glow.h"
#include "tables/table7/kicker_hook.h"
#include "tables/table7/lanes.h"
#include "tables/table7/rows.h"

namespace table7 {
namespace {

void use_rules(engine::FlowTable& flow) {
  flow.start_up_hook = [](engine::Engine& e) { mark_fourth_player_record(e.g); };
  flow.counter_hook = gate_and_glow;
  flow.after_keys = change_lanes;
  flow.show_flippers = show_flippers;
  flow.end_of_ball = end_of_ball;
  flow.tick_mode_timer = engine::tick_millions_per_second_timer;
  flow.before_game_over = before_game_over;
}

}  // namespace

engine::TableProfile make_profile(const Table7Data& data, Table7Rules& rules,
                                  gfx::ArtViews& views) {
  engine::TableProfile profile = engine::table_profile_with(
      rows(), views, data,
      {player_block_start(), kPlayerBlockSize, attract_lamps(), &playfield_events()});
  rules.gate_pixels = data.gate_pixels;
  use_rules(profile.flow);
  profile.physics.on_kicker_hit = [](engine::GameState& g, uint32_t offset, int, int slot) {
    on_kicker_hit(g, offset, slot);
  };
  return profile;
}

}  // namespace table7
