/*
 * Binds table1 into one engine TableProfile. kEvents maps trigger ranges to the handlers, and
 * use_rules puts table1's functions and spans into the engine's flow hooks. bind_rules combines
 * these with the rows, data, start block, attract lamps, kicker hook and rule state.
 */
#include "tables/table1/profile.h"

#include "engine/event_rows.h"
#include "engine/table_binding.h"
#include "table1_data.h"
#include "tables/table1/ball_end.h"
#include "tables/table1/flashes.h"
#include "tables/table1/holes.h"
#include "tables/table1/kicker_hook.h"
#include "tables/table1/mode_totals.h"
#include "tables/table1/rows.h"
#include "tables/table1/switches.h"

namespace table1 {
namespace {

// The target row is one inclusive range from kTarget1Trigger to kTarget7Trigger, all sent to
// on_target_bank.
constexpr engine::EventRow kEvents[] = {
    {table1_data::kDragonGoldTargetTrigger, table1_data::kDragonGoldTargetTrigger,
     on_dragon_gold_target},
    {table1_data::kLeftKickbackFireTrigger, table1_data::kLeftKickbackFireTrigger,
     fire_left_kickback},
    {table1_data::kLeftKickbackArmTrigger, table1_data::kLeftKickbackArmTrigger, arm_left_kickback},
    {table1_data::kRightKickbackFireTrigger, table1_data::kRightKickbackFireTrigger,
     fire_right_kickback},
    {table1_data::kRightKickbackArmTrigger, table1_data::kRightKickbackArmTrigger,
     arm_right_kickback},
    {table1_data::kRampEntryTrigger, table1_data::kRampEntryTrigger, on_ramp_enter},
    {table1_data::kRampExitsTrigger, table1_data::kRampExitsTrigger, on_ramp_exit},
    {table1_data::kCrystalBallHoleTrigger, table1_data::kCrystalBallHoleTrigger,
     on_crystal_ball_hole},
    {table1_data::kTarget1Trigger, table1_data::kTarget7Trigger, on_target_bank},
    {table1_data::kBonepileHoleTrigger, table1_data::kBonepileHoleTrigger, on_bonepile_hole},
    {table1_data::kLockHoleTrigger, table1_data::kLockHoleTrigger, on_lock_hole},
    {table1_data::kJackpotHoleTrigger, table1_data::kJackpotHoleTrigger, on_jackpot_hole},
};

void use_rules(engine::FlowTable& flow) {
  flow.start_up.hook = flashes_at_start_up;
  flow.start_up.attract_hook = attract_flashes;
  // slingshot_lightning is set as the first counter hook and count_top_kicker_timer as the second.
  flow.loop.counter_hook = slingshot_lightning;
  flow.loop.counter_hook_2 = count_top_kicker_timer;
  flow.serve.hook = release_locked_ball;
  // draw_requested_total clears score_redraw whenever it draws a pending mode total.
  flow.loop.after_flippers = draw_requested_total;
  flow.modes.on_end = on_mode_end;
  flow.ball_end.per_ball_reset = reset_per_ball;
  flow.ball_end.shoot_again_used = shoot_again_used;
  // These spans point into static constexpr arrays, so the flow table may keep them.
  flow.ball_end.bonus_lines = bonus_lines();
  flow.ball_end.mode_totals = mode_totals();
  flow.ball_end.bonus_multiplier = bonus_multiplier;
  flow.modes.names = mode_names();
}

}  // namespace

engine::TableProfile make_profile(const Table1Data& data, Table1Rules& rules,
                                  gfx::ArtViews& views) {
  engine::TableProfile profile = engine::bind_rules<kEvents>(
      rows(), views, data, player_block_start(), attract_lamps(), on_kicker_hit, rules, use_rules);
  // The pointer into data is set after binding, so data must outlive every use of
  // rules.animations.
  rules.animations = &data.animations;
  return profile;
}

}  // namespace table1
