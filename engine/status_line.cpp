/*
 * Draws the panel's status area. Nothing is drawn while a message is held, "DEMO" is shown in demo
 * mode, and a tilted game only has its mode set to 0. Otherwise it writes the ball and player
 * captions, each led by its colour byte from the flow table, then the current player's score.
 * redraw_status_line clears the area before the same drawing.
 */
#include "engine/status_line.h"

#include "engine/messages.h"
#include "engine/player_block.h"
#include "engine/score_display.h"
#include "engine/state.h"
#include "engine/table_profile.h"
#include "graphics/score_panel.h"

namespace engine {
namespace {

constexpr int kMaxShownDigit = 9;
constexpr int kBallCaptionDigit = 6;
constexpr int kPlayerCaptionDigit = 8;
constexpr int kBallCaptionCell = 40;
constexpr int kPlayerCaptionCell = 48;

// Numbers above 9 show as 9, so ball 12 gives '9' and ball 3 gives '3'.
char digit_char(int n) { return char('0' + (n > kMaxShownDigit ? kMaxShownDigit : n)); }

}  // namespace

void draw_status_line(Engine& e) {
  GameState& g = e.g;
  if (g.message_hold != 0) return;
  const FlowTable& flow = e.table.flow;
  if (g.demo) {
    show_message(e, "DEMO", kFontLarge, style::kStill, message_at(flow.demo.caption_row));
    return;
  }
  if (g.tilted) {
    g.mode = 0;
    return;
  }
  if (flow.players.status_line_clears) gfx::clear_status_area(e.machine, e.gfx);
  char ball[] = "5BALL    ";
  // The leading character becomes the colour byte, and the digit goes after "BALL" and a space, at
  // index 6.
  ball[0] = flow.players.ball_caption_colour;
  ball[kBallCaptionDigit] = digit_char(g.ball_number);
  gfx::draw_panel_text(e.machine, e.gfx, ball, kBallCaptionCell);
  char player[] = "3PLAYER       ";
  player[0] = flow.players.player_caption_colour;
  // In "3PLAYER" plus spaces, index 8 is the second character after "PLAYER".
  player[kPlayerCaptionDigit] = digit_char(g.current_player);
  gfx::draw_panel_text(e.machine, e.gfx, player, kPlayerCaptionCell);
  update_score_display(e, player_score(g));
}

void redraw_status_line(Engine& e) {
  gfx::clear_status_area(e.machine, e.gfx);
  draw_status_line(e);
}

}  // namespace engine
