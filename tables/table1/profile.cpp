#include "tables/table1/profile.h"

#include <algorithm>

#include "tables/table1/ball_flow.h"
#include "tables/table1/event_table.h"
#include "tables/table1/flashes.h"
#include "tables/table1/kicker_hook.h"
#include "tables/table1/mode_totals.h"

namespace table1 {
namespace {

engine::SpeakerLists speaker_lists(const Table1Data& data) {
  engine::SpeakerLists lists;
  lists.divisors = data.speaker_storage;
  const size_t n = std::min<size_t>(data.speaker_tables.size(), engine::kEffects);
  for (size_t i = 0; i < n; ++i) {
    const uint16_t* list = data.speaker_tables[i];
    if (list) lists.starts[i] = uint16_t(list - data.speaker_storage.data());
  }
  return lists;
}

void use_flipper_shapes(engine::PhysicsTable& physics, const Table1Data& data) {
  const std::span<const uint16_t* const> sides[2] = {data.left_flipper_shapes,
                                                      data.right_flipper_shapes};
  for (size_t side = 0; side < 2; ++side) {
    const size_t n = std::min<size_t>(sides[side].size(), physics.flipper_shapes[side].size());
    for (size_t p = 0; p < n; ++p) physics.flipper_shapes[side][p] = engine::pixel_list(sides[side][p]);
  }
}

void use_rules(engine::FlowTable& flow) {
  flow.player_block_start = player_block_start();
  flow.player_block_size = kPlayerBlockSize;
  flow.attract_lamps = attract_lamps();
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
  engine::TableProfile profile = engine::table_profile_for(1);
  rules.animations = &data.animations;

  engine::FlowTable& flow = profile.flow;
  flow.picture = data.picture;
  flow.palette = data.palette;
  flow.speaker = speaker_lists(data);
  use_rules(flow);

  profile.effects.playfield_events = &playfield_events();
  profile.effects.ball_sprite_template = data.ball_sprite;

  use_flipper_shapes(profile.physics, data);
  profile.physics.on_kicker_hit = [&rules](engine::GameState& g, uint32_t offset, int, int slot) {
    on_kicker_hit(g, rules, offset, slot);
  };

  gfx::use_generated_art(profile.graphics, views, data.art);
  return profile;
}

}  // namespace table1
