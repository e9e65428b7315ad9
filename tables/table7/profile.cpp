#include "tables/table7/profile.h"

#include "engine/event_rows.h"
#include "engine/mode_timer.h"
#include "engine/table_binding.h"
#include "tables/table7/ball_end.h"
#include "tables/table7/blood_targets.h"
#include "tables/table7/glow.h"
#include "tables/table7/kicker_hook.h"
#include "tables/table7/lanes.h"
#include "tables/table7/ramps.h"
#include "tables/table7/rows.h"

namespace table7 {
namespace {

constexpr engine::EventRow kEvents[] = {
    {0xCB, 0xCE, on_top_lane}, {0xF0, 0xF0, on_ramp_enter}, {0xF1, 0xF1, on_ramp_exit},
    {0xF2, 0xF2, on_right_ghost_lane}, {0xF3, 0xF3, on_left_ghost_lane}, {0xF4, 0xF4, on_axe_ramp},
    {0xF5, 0xF5, on_spider_ramp}, {0xF6, 0xF6, on_wisp_ramp}, {0xF7, 0xF7, on_ladder_target},
    {0xF8, 0xF8, on_poison_target}, {0xF9, 0xF9, on_split_switch}, {0xFA, 0xFE, on_blood_target},
};

void use_rules(engine::FlowTable& flow) {
  flow.start_up.hook = [](engine::Engine& e) { mark_fourth_player_record(e.g); };
  flow.loop.counter_hook = gate_and_glow;
  flow.loop.after_keys = change_lanes;
  flow.loop.show_flippers = show_flippers;
  flow.ball_end.end_of_ball = end_of_ball;
  flow.modes.tick_timer = engine::tick_millions_per_second_timer;
  flow.game_over.before = before_game_over;
}

}  // namespace

engine::TableProfile make_profile(const Table7Data& data, Table7Rules& rules,
                                  gfx::ArtViews& views) {
  engine::TableProfile profile = engine::bind_rules(
      rows(), views, data,
      {player_block_start(), attract_lamps(), &engine::events_of<kEvents>},
      on_kicker_hit, rules);
  rules.gate_pixels = data.gate_pixels;
  use_rules(profile.flow);
  return profile;
}

}  // namespace table7
