#include "tables/table4/profile.h"

#include <array>

#include "engine/physics/picture.h"
#include "tables/table4/ball_end.h"
#include "tables/table4/event_table.h"
#include "tables/table4/frame_hooks.h"
#include "tables/table4/kicker_hook.h"
#include "tables/table4/lanes.h"
#include "tables/table4/ramps.h"
#include "tables/table4/rows.h"
#include "tables/table4/spinner.h"

namespace table4 {
namespace {

// The countdown's caption whatever the mode: no rule of table4 starts one.
constexpr std::array<const char*, 1> kModeNames{"COUNTER"};

void use_rules(engine::FlowTable& flow) {
  flow.after_start_message = after_start_message;
  flow.counter_hook = count_rules;
  flow.on_plunger_release = on_plunger_release;
  flow.after_keys = change_lanes;
  flow.after_flippers = step_spinner;
  flow.end_of_ball = end_of_ball;
  flow.before_game_over = before_game_over;
  flow.mode_names = kModeNames;
}

}  // namespace

engine::TableProfile make_profile(const Table4Data& data, Table4Rules& rules,
                                  gfx::ArtViews& views) {
  engine::TableProfile profile = engine::table_profile_with(
      rows(), views, data,
      {player_block_start(), kPlayerBlockSize, attract_lamps(), &playfield_events()});
  use_rules(profile.flow);
  profile.effects.after_dispatch = event_common_tail;
  profile.effects.dispatch_held = gate_holds_triggers;
  profile.physics.on_kicker_hit = [](engine::GameState& g, uint32_t offset, int, int slot) {
    on_kicker_hit(g, engine::picture_colour(g.picture, int32_t(offset)), slot);
  };
  rules.spinner_images = &data.spinner_frames;
  return profile;
}

}  // namespace table4
