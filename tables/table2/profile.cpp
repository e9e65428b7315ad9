/*
 * Assembles table2's TableProfile. bind_rules combines the rows from rows(), the trigger-colour
 * event table, the start and attract lamp tables, the kicker hook and use_rules, which places the
 * frame, plunger, mode and ball-end hooks in the flow table. make_profile then adds the parts that
 * read table2's own state: the upper flipper shapes for the rules, the message hook that lengthens
 * a mode's second, flipper movement and kick factors.
 */
#include "tables/table2/profile.h"

#include "engine/event_rows.h"
#include "engine/table_binding.h"
#include "table2_data.h"
#include "tables/table2/ball_end.h"
#include "tables/table2/devil_moon.h"
#include "tables/table2/flippers.h"
#include "tables/table2/frame_hooks.h"
#include "tables/table2/kicker_hook.h"
#include "tables/table2/ramps.h"
#include "tables/table2/rows.h"
#include "tables/table2/targets.h"

namespace table2 {
namespace {

// As in event_table.cpp, each row's first colour is its lowest. That is why the lane rows run from
// right entry to left entry, and from left exit to right exit.
constexpr engine::EventRow kEvents[] = {
    {table2_data::kFleetTargetTrigger, table2_data::kFleetTargetTrigger, on_fleet_target},
    {table2_data::kRightLaneEntryTrigger, table2_data::kLeftLaneEntryTrigger, on_return_lane_entry},
    {table2_data::kLeftLaneExitTrigger, table2_data::kRightLaneExitTrigger, on_return_lane_exit},
    {table2_data::kRampEntriesTrigger, table2_data::kRampEntriesTrigger, on_ramp_enter},
    {table2_data::kRampExitsTrigger, table2_data::kRampExitsTrigger, on_ramp_exit},
    {table2_data::kJackpotRampTrigger, table2_data::kJackpotRampTrigger, on_jackpot_ramp},
    {table2_data::kBankTarget1Trigger, table2_data::kBankTarget4Trigger, on_target_bank},
    {table2_data::kDevilMoonHoleTrigger, table2_data::kDevilMoonHoleTrigger, on_devil_moon_hole},
    {table2_data::kRocketRampTrigger, table2_data::kRocketRampTrigger, on_rocket_ramp},
    {table2_data::kAsteroidsTrigger, table2_data::kAsteroidsTrigger, on_asteroids},
    {table2_data::kSatelliteHoleTrigger, table2_data::kSatelliteHoleTrigger, on_satellite_hole},
    {table2_data::kRocketKickerTrigger, table2_data::kRocketKickerTrigger, on_rocket_kicker},
    {table2_data::kSpaceStationTrigger, table2_data::kSpaceStationTrigger, on_space_station},
};

void use_rules(engine::FlowTable& flow) {
  flow.loop.counter_hook = palette_and_gate;
  flow.loop.counter_hook_2 = count_timers;
  flow.loop.hit_lamp_flash = flash_hit_lamp;
  flow.loop.after_flippers = show_satellite_message;
  flow.plunger.on_release = open_skill_window;
  flow.modes.tick_timer = tick_mode_timer;
  flow.modes.on_end = on_mode_end;
  flow.modes.names = mode_names();
  flow.ball_end.end_of_ball = end_of_ball;
}

}  // namespace

engine::TableProfile make_profile(const Table2Data& data, Table2Rules& rules,
                                  gfx::ArtViews& views) {
  engine::TableProfile profile = engine::bind_rules<kEvents>(
      rows(), views, data, player_block_start(), attract_lamps(), on_kicker_hit, rules, use_rules);
  // Must be set before flippers move. With an empty span, upper_shape finds no shape and the upper
  // walls are never drawn.
  rules.upper_flipper_shapes = data.upper_flipper_shapes;
  profile.effects.after_show_message = delay_mode_second;
  // The lambda captures rules by reference, which is why the rules must outlive the profile; it
  // supplies the rules that the engine's hook does not pass.
  profile.physics.move_flippers = [&rules](engine::PhysicsState& g, const engine::PhysicsTable& t) {
    move_flippers(g, t, rules);
  };
  // kick_factors needs only the physics state, so it is installed as it is.
  profile.physics.flipper_kick_factors = kick_factors;
  return profile;
}

}  // namespace table2
