/*
 * Ends the game. game_over saves the live player and hands over to the shutdown with the game-over
 * flag and fade count set. show_game_over runs during that fade: it shows the captions and scores
 * while it waits on the keyboard.
 */
#include "engine/game_over.h"

#include "engine/frame_wait.h"
#include "engine/messages.h"
#include "engine/page_flip.h"
#include "engine/player_block.h"
#include "engine/scan_codes.h"
#include "engine/score_display.h"
#include "engine/shutdown.h"
#include "engine/state.h"
#include "engine/table_profile.h"
#include "graphics/dot_fonts.h"
#include "graphics/score_panel.h"

namespace engine {
namespace {

constexpr int kGameOverKeyFrames = 410;
constexpr int kGameOverFadeFrames = 20;

// The game-over screen's frame wait; tables that flip the pages keep flipping.
void game_over_frame(Engine& e) {
  wait_frame(e);
  if (e.table.flow.game_over.flips_pages) flip_to_view_row(e, e.g.view_row);
}

void wait_key_press_and_release(Engine& e) {
  while (!scan::key_down(e.g.last_scan_code)) game_over_frame(e);
  while (scan::key_down(e.g.last_scan_code)) game_over_frame(e);
}

}  // namespace

void game_over(Engine& e) {
  const FlowTable& flow = e.table.flow;
  // The size of the table's block_start is passed as the player block's size.
  save_live_player(e.g, int(flow.players.block_start.size()));
  gfx::clear_status_area(e.machine, e.gfx);
  run_hook(flow.game_over.before, e);
  e.g.game_over = 1;
  e.g.fade_colour_count = flow.game_over.fade_colours;
  shutdown(e);
}

void show_game_over(Engine& e) {
  GameState& g = e.g;
  show_message(e, "GAME OVER", kFontLarge, style::kSnake, message_at(90));
  while (scan::key_down(g.last_scan_code)) game_over_frame(e);
  for (int i = 0; i < kGameOverKeyFrames && !scan::key_down(g.last_scan_code); ++i) {
    game_over_frame(e);
  }
  while (scan::key_down(g.last_scan_code)) game_over_frame(e);

  show_message(e, e.table.flow.game_over.caption, kFontLarge, style::kStill, message_at(70));
  for (int p = 1; p <= g.players; ++p) {
    // Rows are 20 apart from 105, so player 3 goes at row 145.
    const int row = 105 + 20 * (p - 1);
    char player[] = "PLAYER 1";
    player[7] = char('0' + p);
    gfx::append_dots_medium(e.gfx, player, message_at(row, 40));
    gfx::append_dots_medium(e.gfx, number_text(g, saved_score(g, p)), message_at(row, 148));
  }
  wait_key_press_and_release(e);
  break_up_message(e);
  // The 20 frames let the break-up run before returning.
  for (int i = 0; i < kGameOverFadeFrames; ++i) game_over_frame(e);
}

}  // namespace engine
