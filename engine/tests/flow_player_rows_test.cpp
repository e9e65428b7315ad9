// Rows of the later tables around the player and the flippers: the lamps marked for redrawing at
// the player change, the status line's caption colours, the upper flipper's frame drawn with
// the right flipper's, and a table's own flipper kick factors in the engine's bounce.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/flipper_display.h"
#include "engine/physics/bounce.h"
#include "engine/player_block.h"
#include "engine/status_line.h"
#include "engine/tests/fixture/fixture_run.h"
#include "graphics/sprites.h"
#include "platform/vga.h"
#include "tables/registry.h"

namespace engine {
namespace {

TEST(LampRefresh, SpriteLampsRedrawnPaletteLampsSetAgainGlowLeftRunning) {
  struct Case {
    LampRefresh refresh;
    int lamp;
    uint8_t before, after;
  };
  const Case cases[] = {
      {LampRefresh::kShownLamps, 3, 5, 1},
      {LampRefresh::kShownLamps, 3, 6, 2},
      {LampRefresh::kShownLamps, 60, 5, 1},
      {LampRefresh::kShownLamps, 60, 1, 1},
      {LampRefresh::kSpriteAndPaletteLamps, 50, 5, 1},
      {LampRefresh::kSpriteAndPaletteLamps, 50, 6, 2},
      {LampRefresh::kSpriteAndPaletteLamps, 50, 1, 1},
      {LampRefresh::kSpriteAndPaletteLamps, 51, 1, 0xFD},
      {LampRefresh::kSpriteAndPaletteLamps, 82, 2, 0xFE},
      {LampRefresh::kSpriteAndPaletteLamps, 60, 5, 5},  // a glow caught at step 5
      {LampRefresh::kSpriteAndPaletteLamps, 60, 6, 6},
      {LampRefresh::kSpriteAndPaletteLamps, 60, 0, 0},
  };
  for (const Case& c : cases) {
    GameState g;
    std::vector<uint8_t> start(133, 0);
    start[kLampTableAt + 83] = 0xFF;  // the LampTable's end after lamp 82
    reset_player_blocks(g, start);
    g.player_records[0][size_t(kLampTableAt + c.lamp)] = c.before;
    g.current_player = 2;
    change_player(g, 133, 1, c.refresh);
    EXPECT_EQ(lamp_state(g, c.lamp), c.after) << int(c.refresh) << " lamp " << c.lamp;
    EXPECT_EQ(live_lamps(g)[83], 0xFF);
  }
}

// Pixels of one colour in video memory.
int pixels_of(const pc::Vga& vga, uint8_t colour) {
  int n = 0;
  for (int p = 0; p < 4; ++p) n += int(std::count(vga.plane(p), vga.plane(p) + 0x10000, colour));
  return n;
}

TEST(StatusLine, CaptionsInTheTablesColours) {
  struct Case {
    int table;
    uint8_t ball, player;
  };
  for (const Case c : {Case{1, 0x35, 0x33}, Case{4, 0x67, 0x62}}) {
    fixture::FixtureRun run;
    const FlowTable rows = tables::rows_of(c.table).flow;
    run.table.profile.flow.players.ball_caption_colour = rows.players.ball_caption_colour;
    run.table.profile.flow.players.player_caption_colour = rows.players.player_caption_colour;
    run.prepare_steps();
    const int ball_before = pixels_of(run.vga, c.ball);
    const int player_before = pixels_of(run.vga, c.player);
    draw_status_line(run.e);
    EXPECT_GT(pixels_of(run.vga, c.ball), ball_before) << c.table;
    EXPECT_GT(pixels_of(run.vga, c.player), player_before) << c.table;
  }
}

class UpperFlipper : public ::testing::Test {
 protected:
  // A fixture whose frames 8-11 (the upper flipper) are the art of frames 0-3.
  struct Run {
    fixture::FixtureRun run;
    std::vector<gfx::SpriteBytes> frames;
    explicit Run(bool upper) {
      frames = run.table.flipper_frame_views;
      for (int f = 0; f < 4; ++f) frames.push_back(frames[size_t(f)]);
      run.table.profile.graphics.art.flipper_frames = frames;
      run.table.profile.graphics.flipper_frame_count = 12;
      run.table.profile.flow.loop.upper_flipper_frames = upper;
      run.prepare_steps();
    }
    std::vector<uint8_t> vram() const {
      return std::vector<uint8_t>(run.vga.plane(0), run.vga.plane(0) + 4 * 0x10000);
    }
  };
};

TEST_F(UpperFlipper, RightFrameIsFollowedByItsUpperFrameUnderTheSameCache) {
  Run with(true), without(false);
  show_flipper_frame(with.run.e, 5);
  show_flipper_frame(without.run.e, 5);
  gfx::draw_flipper_sprite(without.run.m, without.run.graphics, 9);
  EXPECT_EQ(with.vram(), without.vram());
  show_flipper_frame(with.run.e, 5);  // the other page's draw
  const std::vector<uint8_t> twice = with.vram();
  gfx::draw_flipper_sprite(with.run.m, with.run.graphics, 0);  // marks any further draw
  const std::vector<uint8_t> marked = with.vram();
  show_flipper_frame(with.run.e, 5);
  EXPECT_EQ(with.vram(), marked) << "drawn into both pages, then nothing";
  EXPECT_NE(twice, marked);
  // The left flipper has no companion.
  Run left_with(true), left_without(false);
  show_flipper_frame(left_with.run.e, 1);
  show_flipper_frame(left_without.run.e, 1);
  EXPECT_EQ(left_with.vram(), left_without.vram());
}

TEST(FlipperKickFactors, TheTablesHookReplacesP3ToP6) {
  // table2's upper flipper: fixed factors for a ball at y 250 or above it.
  const KickFactorHook upper = [](const PhysicsState& s, int slot) {
    return s.balls.ball_y[slot] <= 250 ? FlipperKickFactors{2, 2, 3, 1} : param_kick_factors(s);
  };
  struct Case {
    int y;
    std::vector<int> hits;
    int vx, vy;
  };
  // Table1's P3 4, P4 6, P5 2, P6 5 at position 8 (see the engine's own kicks).
  const std::vector<int> top = {40, 39, 38, 37, 36, 35, 34, 33};
  for (const Case& c : {Case{350, top, -16, -276}, Case{250, top, -8, -92},
                        Case{350, {12, 11, 10}, 56, -175}, Case{250, {12, 11, 10}, 84, -35}}) {
    GameState g;
    std::vector<uint8_t> picture(400 * 320, 0);
    g.picture = picture.data();
    PhysicsTable table = tables::rows_of(1).physics;
    table.flipper_kick_factors = upper;
    g.params = table.default_params;
    g.balls.ball_active[0] = 1;
    g.balls.ball_x[0] = 200;
    g.balls.ball_y[0] = int16_t(c.y);
    g.balls.ball_vy[0] = 300;
    for (int h : c.hits) g.substep.hit_list[size_t(g.substep.hit_count++)] = uint8_t(h);
    g.substep.flipper_hit = 2;
    g.flippers.flipper_position = {8, 8};
    bounce_ball(g, table, 0, param_restitution(g));
    EXPECT_EQ(g.balls.ball_vx[0], c.vx) << c.y << " " << c.hits.size();
    EXPECT_EQ(g.balls.ball_vy[0], c.vy) << c.y << " " << c.hits.size();
  }
}

}  // namespace
}  // namespace engine
