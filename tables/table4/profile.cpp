#include "tables/table4/profile.h"

#include <array>

#include "engine/event_rows.h"
#include "engine/table_binding.h"
#include "tables/table4/ball_end.h"
#include "tables/table4/frame_hooks.h"
#include "tables/table4/kicker_hook.h"
#include "tables/table4/lanes.h"
#include "tables/table4/ramps.h"
#include "tables/table4/rows.h"
#include "tables/table4/shots.h"
#include "tables/table4/spinner.h"

namespace table4 {
namespace {

constexpr engine::EventRow kEvents[] = {
    {0xF2, 0xF2, on_target_pair}, {0xF3, 0xF3, on_inlane}, {0xF4, 0xF4, on_top_lane},
    {0xF5, 0xF5, on_ramp_a}, {0xF6, 0xF6, on_ramp_b}, {0xF7, 0xF7, on_shot_small},
    {0xF8, 0xF8, on_shot_medium}, {0xF9, 0xF9, on_timer_shot}, {0xFA, 0xFA, on_scoop},
    {0xFB, 0xFB, on_spinner}, {0xFC, 0xFC, on_outlane}, {0xFD, 0xFD, on_gate_right},
    {0xFE, 0xFE, on_gate_left},
};

// The countdown's caption whatever the mode: no rule of table4 starts one.
constexpr std::array<const char*, 1> kModeNames{"COUNTER"};

void use_rules(engine::FlowTable& flow) {
  flow.start_up.after_start_message = after_start_message;
  flow.loop.counter_hook = count_rules;
  flow.plunger.on_release = on_plunger_release;
  flow.loop.after_keys = change_lanes;
  flow.loop.after_flippers = step_spinner;
  flow.ball_end.end_of_ball = end_of_ball;
  flow.game_over.before = before_game_over;
  flow.modes.names = kModeNames;
}

}  // namespace

engine::TableProfile make_profile(const Table4Data& data, Table4Rules& rules,
                                  gfx::ArtViews& views) {
  engine::TableProfile profile = engine::bind_rules(
      rows(), views, data,
      {player_block_start(), attract_lamps(), &engine::events_of<kEvents>},
      on_kicker_hit, rules);
  use_rules(profile.flow);
  profile.effects.after_dispatch = event_common_tail;
  profile.effects.dispatch_held = gate_holds_triggers;
  rules.spinner_images = &data.spinner_frames;
  return profile;
}

}  // namespace table4
