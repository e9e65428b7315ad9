/*
 * Assembles table5's TableProfile: the engine binds the trigger rows, the start and attract lamps,
 * the kicker hook and the rules onto the rows() base, then table5's own steps go into the flow
 * hooks.
 */
#include "tables/table5/profile.h"

#include "engine/event_rows.h"
#include "engine/mode_timer.h"
#include "engine/table_binding.h"
#include "table5_data.h"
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

// The handlers find the member by subtracting a fixed colour, such as 0xF0 for the top lanes, so
// each trigger range has to start at that colour or the index leaves its span.
constexpr engine::EventRow kEvents[] = {
    {table5_data::kBumpersTargetBTrigger, table5_data::kBumpersTargetSTrigger, on_bumpers_target},
    {table5_data::kPoolTargetPTrigger, table5_data::kPoolTargetLTrigger, on_pool_target},
    {table5_data::kRightPairLowerTrigger, table5_data::kRightPairUpperTrigger,
     on_right_pair_target},
    {table5_data::kTopLane1Trigger, table5_data::kTopLane4Trigger, on_top_lane},
    {table5_data::kRightLane1Trigger, table5_data::kRightLane3Trigger, on_right_lane},
    {table5_data::kLitShotUpperTrigger, table5_data::kLitShotUpperTrigger, on_lit_shot_advance},
    {table5_data::kLitShotLowerTrigger, table5_data::kLitShotLowerTrigger, on_spot_ball_shot},
    {table5_data::kLeftLaneTrigger, table5_data::kLeftLaneTrigger, on_left_lane},
    {table5_data::kUpperShotTrigger, table5_data::kUpperShotTrigger, on_thousand_spot},
    {table5_data::kLitShotLeftTrigger, table5_data::kLitShotLeftTrigger, on_lit_shot_advance},
    {table5_data::kOutlanesTrigger, table5_data::kOutlanesTrigger, on_outlane},
    {table5_data::kSaucerTrigger, table5_data::kSaucerTrigger, on_saucer},
    {table5_data::kOneWayGateTrigger, table5_data::kOneWayGateTrigger, on_gate_left},
};

}  // namespace

engine::TableProfile make_profile(const Table5Data& data, Table5Rules& rules,
                                  gfx::ArtViews& views) {
  engine::TableProfile profile = engine::bind_rules<kEvents>(
      rows(), views, data, player_block_start(), attract_lamps(), on_kicker_hit, rules);
  // close_outlane_gate, hooked in below, writes these lists into the picture, so rules.gate has to
  // hold them by the time the start-up runs.
  rules.gate = data.outlane_gate;
  engine::FlowTable& flow = profile.flow;
  flow.start_up.after_start_message = close_outlane_gate;
  // step_lit_shots counts calls, so its 600-step marks are frames only while this hook runs once a
  // frame.
  flow.loop.before_sound_queue = step_lit_shots;
  flow.loop.after_keys = change_lanes;
  flow.ball_end.end_of_ball = end_of_ball;
  flow.modes.tick_timer = engine::tick_millions_per_second_timer;
  return profile;
}

}  // namespace table5
