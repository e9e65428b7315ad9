/*
 * Assembles table6's TableProfile. The settings come from rows(). engine::bind_rules adds the
 * data, the start block, the attract lamps, the kicker hook and the rules, with the event rows
 * given as a template argument. Table6's own flow hooks are then set on the result.
 */
#include "tables/table6/profile.h"

#include "engine/event_rows.h"
#include "engine/table_binding.h"
#include "table6_data.h"
#include "tables/table6/ball_end.h"
#include "tables/table6/kicker_hook.h"
#include "tables/table6/rows.h"
#include "tables/table6/switches.h"

namespace table6 {
namespace {

constexpr engine::EventRow kEvents[] = {
    {table6_data::kScoopTrigger, table6_data::kScoopTrigger, on_scoop},
    {table6_data::kRing1Trigger, table6_data::kRing5Trigger, on_top_ring},
    {table6_data::kLeftLaneTrigger, table6_data::kLeftLaneTrigger, on_left_lane},
    {table6_data::kSwordPointTrigger, table6_data::kSwordPointTrigger, on_sword_lanes},
    {table6_data::kYellowSwitchTrigger, table6_data::kYellowSwitchTrigger, on_yellow_bumper_switch},
    {table6_data::kLeftOutlaneTrigger, table6_data::kRightOutlaneTrigger, on_outlane},
    // From the colour below the gate's, which the picture has nowhere.
    {table6_data::kOneWayGateTrigger - 1, table6_data::kOneWayGateTrigger, on_gate_left},
};

}  // namespace

engine::TableProfile make_profile(const engine::TableData& data, Table6Rules& rules,
                                  gfx::ArtViews& views) {
  engine::TableProfile profile = engine::bind_rules<kEvents>(
      rows(), views, data, player_block_start(), attract_lamps(), on_kicker_hit, rules);
  engine::FlowTable& flow = profile.flow;
  // Lights the next sword lane at game start, opens the F1 parameter editor after the panel slide,
  // runs table6's end of ball, and shows the table at rest before game over.
  flow.start_up.after_start_message = after_start_message;
  flow.loop.after_panel_slide = key_param_editor;
  flow.ball_end.end_of_ball = end_of_ball;
  flow.game_over.before = before_game_over;
  return profile;
}

}  // namespace table6
