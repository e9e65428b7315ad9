/*
 * Assembles table3's TableProfile. bind_rules combines the colour-to-handler rows, the art views,
 * the table data, the start block, the attract lamps, the kicker hook, the rules object and
 * use_rules. make_profile then attaches the shared tail that runs after each dispatched colour,
 * the table's bounce, and a flipper mover. The shot, lock and mystery state these hooks share
 * lives in the Table3Rules passed in and in each player's block.
 */
#include "tables/table3/profile.h"

#include "engine/event_rows.h"
#include "engine/table_binding.h"
#include "table3_data.h"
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

// A colour that several features share goes by the first of them.
constexpr engine::EventRow kEvents[] = {
    {table3_data::kRampEntranceLeftTrigger, table3_data::kRampEntranceLeftTrigger, on_ramp_enter},
    {table3_data::kRampExitLeftTrigger, table3_data::kRampExitLeftTrigger, on_ramp_exit},
    {table3_data::kRampGuardTrigger, table3_data::kRampGuardTrigger, on_ramp_guard},
    {table3_data::kRampMadeTrigger, table3_data::kRampMadeTrigger, on_ramp_made},
    {table3_data::kMinotaurHoleTrigger, table3_data::kMinotaurHoleTrigger, on_minotaur_or_loop},
    {table3_data::kSwordHoleTrigger, table3_data::kSwordHoleTrigger, shot_sword_hole},
    {table3_data::kLeftInlaneTrigger, table3_data::kLeftInlaneTrigger, on_inlane},
    {table3_data::kLeftInlaneGuardTrigger, table3_data::kLeftInlaneGuardTrigger, on_inlane_guard},
    {table3_data::kSymbolHoleTrigger, table3_data::kSymbolHoleTrigger, shot_symbol_hole},
    {table3_data::kTarget0Trigger, table3_data::kTarget3Trigger, on_target_bank},
    {table3_data::kLeftOutlaneTrigger, table3_data::kLeftOutlaneTrigger, on_outlane},
    {table3_data::kOneWayGateTrigger, table3_data::kOneWayGateTrigger, on_gate_left},
};

// Handed to bind_rules as a callback that plugs table3's functions into the engine's start-up,
// loop, serve, mode, ball-end and plunger hooks.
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
  engine::TableProfile profile = engine::bind_rules<kEvents>(
      rows(), views, data, player_block_start(), attract_lamps(), on_kicker_hit, rules, use_rules);
  // Runs event_common_tail after each dispatched colour, so the lock and multiplier checks follow
  // every handled trigger.
  profile.effects.after_dispatch = event_common_tail;
  profile.physics.bounce_ball = bounce_ball;
  // The span only views data's shape table and is copied into the lambda, so data must outlive the
  // returned profile.
  const UpperShapes upper = data.upper_flipper_shapes;
  profile.physics.move_flippers = [upper](engine::PhysicsState& g, const engine::PhysicsTable& t) {
    move_flippers(g, t, upper);
  };
  return profile;
}

}  // namespace table3
