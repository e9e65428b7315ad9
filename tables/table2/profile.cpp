#include "tables/table2/profile.h"

#include "engine/event_rows.h"
#include "engine/table_binding.h"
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

constexpr engine::EventRow kEvents[] = {
    {0xCB, 0xCB, on_fleet_target}, {0xCC, 0xCD, on_return_lane_entry},
    {0xCE, 0xCF, on_return_lane_exit}, {0xF0, 0xF0, on_ramp_enter}, {0xF1, 0xF1, on_ramp_exit},
    {0xF2, 0xF2, on_jackpot_ramp}, {0xF3, 0xF6, on_target_bank}, {0xF7, 0xF7, on_devil_moon_hole},
    {0xF8, 0xF8, on_rocket_ramp}, {0xF9, 0xF9, on_asteroids}, {0xFB, 0xFB, on_satellite_hole},
    {0xFD, 0xFD, on_rocket_kicker}, {0xFE, 0xFE, on_space_station},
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
  engine::TableProfile profile = engine::bind_rules(
      rows(), views, data,
      {player_block_start(), attract_lamps(), &engine::events_of<kEvents>},
      on_kicker_hit, rules);
  rules.upper_flipper_shapes = data.upper_flipper_shapes;

  use_rules(profile.flow);
  profile.effects.after_show_message = delay_mode_second;
  profile.physics.move_flippers = [&rules](engine::GameState& g, const engine::PhysicsTable& t) {
    move_flippers(g, t, rules);
  };
  profile.physics.flipper_kick_factors = kick_factors;
  return profile;
}

}  // namespace table2
