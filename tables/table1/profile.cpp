#include "tables/table1/profile.h"

#include "engine/event_rows.h"
#include "engine/table_binding.h"
#include "tables/table1/ball_end.h"
#include "tables/table1/flashes.h"
#include "tables/table1/holes.h"
#include "tables/table1/kicker_hook.h"
#include "tables/table1/mode_totals.h"
#include "tables/table1/rows.h"
#include "tables/table1/switches.h"

namespace table1 {
namespace {

constexpr engine::EventRow kEvents[] = {
    {199, 199, on_dragon_gold_target}, {200, 200, fire_left_kickback},
    {201, 201, arm_left_kickback}, {202, 202, fire_right_kickback}, {203, 203, arm_right_kickback},
    {240, 240, on_ramp_enter}, {241, 241, on_ramp_exit}, {242, 242, on_crystal_ball_hole},
    {243, 249, on_target_bank}, {251, 251, on_bonepile_hole}, {253, 253, on_lock_hole},
    {254, 254, on_jackpot_hole},
};

void use_rules(engine::FlowTable& flow) {
  flow.start_up.hook = flashes_at_start_up;
  flow.start_up.attract_hook = attract_flashes;
  flow.loop.counter_hook = slingshot_lightning;
  flow.loop.counter_hook_2 = count_top_kicker_timer;
  flow.serve.hook = release_locked_ball;
  flow.loop.after_flippers = draw_requested_total;
  flow.modes.on_end = on_mode_end;
  flow.ball_end.per_ball_reset = reset_per_ball;
  flow.ball_end.shoot_again_used = shoot_again_used;
  flow.ball_end.bonus_lines = bonus_lines();
  flow.ball_end.mode_totals = mode_totals();
  flow.ball_end.bonus_multiplier = bonus_multiplier;
  flow.modes.names = mode_names();
}

}  // namespace

engine::TableProfile make_profile(const Table1Data& data, Table1Rules& rules,
                                  gfx::ArtViews& views) {
  engine::TableProfile profile = engine::bind_rules(
      rows(), views, data,
      {player_block_start(), attract_lamps(), &engine::events_of<kEvents>},
      on_kicker_hit, rules);
  rules.animations = &data.animations;
  use_rules(profile.flow);
  return profile;
}

}  // namespace table1
