/*
 * Assembles table4's TableProfile. kEvents maps the table's trigger colours to their handlers.
 * use_rules puts the table's functions at the engine's start-up, loop, plunger, end-of-ball and
 * game-over hooks. make_profile binds these with the rows, views, data, player-block start,
 * attract lamps and kicker hook. It then adds two hooks: event_common_tail runs after every
 * dispatched event, and gate_holds_triggers holds dispatch while the gate cooldown runs. Last, it
 * points the rules at the data's spinner images, so the data must outlive both the profile and the
 * rules' use of that pointer.
 */
#include "tables/table4/profile.h"

#include <array>

#include "engine/event_rows.h"
#include "engine/table_binding.h"
#include "table4_data.h"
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

// A colour that several features share goes by the first of them.
constexpr engine::EventRow kEvents[] = {
    {table4_data::kLeftPairTargetTrigger, table4_data::kLeftPairTargetTrigger, on_target_pair},
    {table4_data::kLeftInlaneTrigger, table4_data::kLeftInlaneTrigger, on_inlane},
    {table4_data::kTopLane1Trigger, table4_data::kTopLane1Trigger, on_top_lane},
    {table4_data::kRightRampTrigger, table4_data::kRightRampTrigger, on_ramp_a},
    {table4_data::kLeftRampTrigger, table4_data::kLeftRampTrigger, on_ramp_b},
    {table4_data::kSmallShotTrigger, table4_data::kSmallShotTrigger, on_shot_small},
    {table4_data::kMediumShotTrigger, table4_data::kMediumShotTrigger, on_shot_medium},
    {table4_data::kTimerShotTrigger, table4_data::kTimerShotTrigger, on_timer_shot},
    {table4_data::kScoopTrigger, table4_data::kScoopTrigger, on_scoop},
    {table4_data::kSpinnerTrigger, table4_data::kSpinnerTrigger, on_spinner},
    {table4_data::kLeftOutlaneTrigger, table4_data::kLeftOutlaneTrigger, on_outlane},
    {table4_data::kGateRightTrigger, table4_data::kGateRightTrigger, on_gate_right},
    {table4_data::kGateLeftTrigger, table4_data::kGateLeftTrigger, on_gate_left},
};

// The countdown's caption whatever the mode: no rule of table4 starts one.
constexpr std::array<const char*, 1> kModeNames{"COUNTER"};

// The loop hooks are count_rules as the counter hook, change_lanes after the keys and step_spinner
// after the flippers.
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
  engine::TableProfile profile = engine::bind_rules<kEvents>(
      rows(), views, data, player_block_start(), attract_lamps(), on_kicker_hit, rules, use_rules);
  // After each event, this checks the extra-ball lamp, the double ramp and the ramp-ramp-scoop
  // combo.
  profile.effects.after_dispatch = event_common_tail;
  profile.effects.dispatch_held = gate_holds_triggers;
  // The pointer is into data, so it is valid only while data lives.
  rules.spinner_images = &data.spinner_frames;
  return profile;
}

}  // namespace table4
