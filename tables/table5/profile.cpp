#include "tables/table5/profile.h"

#include "engine/event_rows.h"
#include "engine/mode_timer.h"
#include "engine/table_binding.h"
#include "tables/table5/ball_end.h"
#include "tables/table5/kicker_hook.h"
#include "tables/table5/lanes.h"
#include "tables/table5/lit_shots.h"
#include "tables/table5/outlane_gate.h"
#include "tables/table5/rows.h"
#include "tables/table5/saucer.h"
#include "tables/table5/target_banks.h"

namespace table5 {
namespace {

constexpr engine::EventRow kEvents[] = {
    {0xC0, 0xC6, on_bumpers_target}, {0xC7, 0xCA, on_pool_target},
    {0xCB, 0xCC, on_right_pair_target}, {0xF0, 0xF3, on_top_lane}, {0xF4, 0xF6, on_right_lane},
    {0xF7, 0xF7, on_lit_shot_advance}, {0xF8, 0xF8, on_spot_ball_shot}, {0xF9, 0xF9, on_left_lane},
    {0xFA, 0xFA, on_thousand_spot}, {0xFB, 0xFB, on_lit_shot_advance}, {0xFC, 0xFC, on_outlane},
    {0xFD, 0xFD, on_saucer}, {0xFE, 0xFE, on_gate_left},
};

}  // namespace

engine::TableProfile make_profile(const Table5Data& data, Table5Rules& rules,
                                  gfx::ArtViews& views) {
  engine::TableProfile profile = engine::bind_rules(
      rows(), views, data,
      {player_block_start(), attract_lamps(), &engine::events_of<kEvents>},
      on_kicker_hit, rules);
  rules.gate = data.outlane_gate;
  engine::FlowTable& flow = profile.flow;
  flow.start_up.after_start_message = close_outlane_gate;
  flow.loop.before_sound_queue = step_lit_shots;
  flow.loop.after_keys = change_lanes;
  flow.ball_end.end_of_ball = end_of_ball;
  flow.modes.tick_timer = engine::tick_millions_per_second_timer;
  return profile;
}

}  // namespace table5
