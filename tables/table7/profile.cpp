/*
 * Wires table7's rules into the engine. kEvents maps trigger ranges to the rules' handlers, and
 * use_rules sets the rules' hooks on the engine's flow. make_profile binds both, with rows(), the
 * start and attract lamp tables and the kicker handler, into one TableProfile. It then gives the
 * rules the gate's pixel list from the data.
 */
#include "tables/table7/profile.h"

#include "engine/event_rows.h"
#include "engine/mode_timer.h"
#include "engine/table_binding.h"
#include "table7_data.h"
#include "tables/table7/ball_end.h"
#include "tables/table7/blood_targets.h"
#include "tables/table7/glow.h"
#include "tables/table7/kicker_hook.h"
#include "tables/table7/lanes.h"
#include "tables/table7/ramps.h"
#include "tables/table7/rows.h"

namespace table7 {
namespace {

// Each row gives a first and a last trigger and the handler they call. The top lanes 1-4 and blood
// targets 1-5 each share one handler across their range; every other row is a single trigger.
constexpr engine::EventRow kEvents[] = {
    {table7_data::kTopLane1Trigger, table7_data::kTopLane4Trigger, on_top_lane},
    {table7_data::kRampEntriesTrigger, table7_data::kRampEntriesTrigger, on_ramp_enter},
    {table7_data::kRampExitsTrigger, table7_data::kRampExitsTrigger, on_ramp_exit},
    {table7_data::kRightGhostLaneTrigger, table7_data::kRightGhostLaneTrigger, on_right_ghost_lane},
    {table7_data::kLeftGhostLaneTrigger, table7_data::kLeftGhostLaneTrigger, on_left_ghost_lane},
    {table7_data::kAxeRampTrigger, table7_data::kAxeRampTrigger, on_axe_ramp},
    {table7_data::kSpiderRampTrigger, table7_data::kSpiderRampTrigger, on_spider_ramp},
    {table7_data::kWispRampTrigger, table7_data::kWispRampTrigger, on_wisp_ramp},
    {table7_data::kLadderTargetTrigger, table7_data::kLadderTargetTrigger, on_ladder_target},
    {table7_data::kPoisonTargetTrigger, table7_data::kPoisonTargetTrigger, on_poison_target},
    {table7_data::kSplitSwitchTrigger, table7_data::kSplitSwitchTrigger, on_split_switch},
    {table7_data::kBloodTarget1Trigger, table7_data::kBloodTarget5Trigger, on_blood_target},
};

// At start-up player 4's record is edited. Each loop runs the gate and glow on the counter hook
// and turns the top lanes after the keys are read. The table draws its own flippers, ends the ball
// and runs before game over, while the mode timer is the engine's millions-per-second one.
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
  // kEvents is bound as a template argument, so its rows are fixed at compile time.
  engine::TableProfile profile = engine::bind_rules<kEvents>(
      rows(), views, data, player_block_start(), attract_lamps(), on_kicker_hit, rules, use_rules);
  // The rules keep a span into the data's list rather than a copy, which is why the data must
  // outlive the profile.
  rules.gate_pixels = data.gate_pixels;
  return profile;
}

}  // namespace table7
