#include "tables/table2/profile.h"

#include "tables/table2/ball_end.h"
#include "tables/table2/kicker_hook.h"
#include "tables/table2/devil_moon.h"
#include "tables/table2/event_table.h"
#include "tables/table2/flippers.h"
#include "tables/table2/frame_hooks.h"
#include "tables/table2/rows.h"

namespace table2 {
namespace {

void use_rules(engine::FlowTable& flow) {
  flow.counter_hook = palette_and_gate;
  flow.counter_hook_2 = count_timers;
  flow.hit_lamp_flash = flash_hit_lamp;
  flow.after_flippers = show_satellite_message;
  flow.on_plunger_release = open_skill_window;
  flow.tick_mode_timer = tick_mode_timer;
  flow.mode_end = on_mode_end;
  flow.mode_names = mode_names();
  flow.end_of_ball = end_of_ball;
}

}  // namespace

engine::TableProfile make_profile(const Table2Data& data, Table2Rules& rules,
                                  gfx::ArtViews& views) {
  engine::TableProfile profile = engine::table_profile_with(
      rows(), views, data,
      {player_block_start(), kPlayerBlockSize, attract_lamps(), &playfield_events()});
  rules.upper_flipper_shapes = data.upper_flipper_shapes;

  use_rules(profile.flow);
  profile.effects.after_show_message = delay_mode_second;
  profile.physics.on_kicker_hit = [&rules](engine::GameState& g, uint32_t offset, int, int slot) {
    on_kicker_hit(g, rules, offset, slot);
  };
  profile.physics.move_flippers = [&rules](engine::GameState& g, const engine::PhysicsTable& t) {
    move_flippers(g, t, rules);
  };
  profile.physics.flipper_kick_factors = kick_factors;
  return profile;
}

}  // namespace table2
