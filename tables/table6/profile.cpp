#include "tables/table6/profile.h"

#include "tables/table6/ball_end.h"
#include "tables/table6/event_table.h"
#include "tables/table6/kicker_hook.h"
#include "tables/table6/rows.h"

namespace table6 {

engine::TableProfile make_profile(const engine::TableData& data, Table6Rules&,
                                  gfx::ArtViews& views) {
  engine::TableProfile profile = engine::table_profile_with(
      rows(), views, data,
      {player_block_start(), kPlayerBlockSize, attract_lamps(), &playfield_events()});
  engine::FlowTable& flow = profile.flow;
  flow.after_start_message = after_start_message;
  flow.after_panel_slide = key_param_editor;
  flow.end_of_ball = end_of_ball;
  flow.before_game_over = before_game_over;
  profile.physics.on_kicker_hit = [](engine::GameState& g, uint32_t, int, int slot) {
    on_kicker_hit(g, slot);
  };
  return profile;
}

}  // namespace table6
