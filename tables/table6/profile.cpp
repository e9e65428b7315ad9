#include "tables/table6/profile.h"

#include "engine/event_rows.h"
#include "engine/table_binding.h"
#include "tables/table6/ball_end.h"
#include "tables/table6/kicker_hook.h"
#include "tables/table6/rows.h"
#include "tables/table6/switches.h"

namespace table6 {
namespace {

constexpr engine::EventRow kEvents[] = {
    {0xF2, 0xF2, on_scoop}, {0xF3, 0xF7, on_top_ring}, {0xF8, 0xF8, on_left_lane},
    {0xF9, 0xF9, on_sword_lanes}, {0xFA, 0xFA, on_yellow_bumper_switch}, {0xFB, 0xFC, on_outlane},
    {0xFD, 0xFE, on_gate_left},
};

}  // namespace

engine::TableProfile make_profile(const engine::TableData& data, Table6Rules& rules,
                                  gfx::ArtViews& views) {
  engine::TableProfile profile = engine::bind_rules(
      rows(), views, data,
      {player_block_start(), attract_lamps(), &engine::events_of<kEvents>},
      on_kicker_hit, rules);
  engine::FlowTable& flow = profile.flow;
  flow.start_up.after_start_message = after_start_message;
  flow.loop.after_panel_slide = key_param_editor;
  flow.ball_end.end_of_ball = end_of_ball;
  flow.game_over.before = before_game_over;
  return profile;
}

}  // namespace table6
