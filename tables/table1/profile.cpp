#include "tables/table1/profile.h"

#include "tables/table1/ball_end.h"
#include "tables/table1/event_table.h"
#include "tables/table1/flashes.h"
#include "tables/table1/kicker_hook.h"
#include "tables/table1/mode_totals.h"
#include "tables/table1/rows.h"

namespace table1 {
namespace {

void use_rules(engine::FlowTable& flow) {
  flow.start_up_hook = flashes_at_start_up;
  flow.attract_hook = attract_flashes;
  flow.counter_hook = slingshot_lightning;
  flow.counter_hook_2 = count_top_kicker_timer;
  flow.serve_hook = release_locked_ball;
  flow.after_flippers = draw_requested_total;
  flow.mode_end = on_mode_end;
  flow.per_ball_reset = reset_per_ball;
  flow.shoot_again_used = shoot_again_used;
  flow.bonus_lines = bonus_lines();
  flow.mode_totals = mode_totals();
  flow.bonus_multiplier = bonus_multiplier;
  flow.mode_names = mode_names();
}

}  // namespace

engine::TableProfile make_profile(const Table1Data& data, Table1Rules& rules,
                                  gfx::ArtViews& views) {
  engine::TableProfile profile = engine::table_profile_with(
      rows(), views, data,
      {player_block_start(), kPlayerBlockSize, attract_lamps(), &playfield_events()});
  rules.animations = &data.animations;

  use_rules(profile.flow);
  profile.physics.on_kicker_hit = [&rules](engine::GameState& g, uint32_t offset, int, int slot) {
    on_kicker_hit(g, rules, offset, slot);
  };
  return profile;
}

}  // namespace table1
