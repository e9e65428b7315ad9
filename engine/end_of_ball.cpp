#include "engine/end_of_ball.h"

#include <array>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/frame_wait.h"
#include "engine/main_loop.h"
#include "engine/messages.h"
#include "engine/operator_menu.h"
#include "engine/flipper_display.h"
#include "engine/player_block.h"
#include "engine/scan_codes.h"
#include "engine/sound.h"
#include "engine/state.h"
#include "engine/table_profile.h"
#include "graphics/dot_fonts.h"
#include "graphics/score_panel.h"
#include "platform/machine.h"

namespace engine {
namespace {

constexpr int kBonusLineFrames = 120;
constexpr int kGameOverKeyFrames = 410;
constexpr int kGameOverFadeFrames = 20;
constexpr uint8_t kEndOfBallSound = 7;
constexpr uint8_t kBonusSound = 1;
constexpr int kMaxShownDigit = 9;
constexpr int kBallCaptionDigit = 6;
constexpr int kPlayerCaptionDigit = 8;
constexpr int kBonusCaptionDigit = 13;
constexpr int kBallCaptionCell = 40;
constexpr int kPlayerCaptionCell = 48;
constexpr int kMaxCaption = 64;

char digit_char(int n) { return char('0' + (n > kMaxShownDigit ? kMaxShownDigit : n)); }

// The formatted score in number_text, ready to be appended (it begins with a blank).
std::string_view number_text(GameState& g, uint32_t value) {
  gfx::format_score(value, g.number_text);
  return std::string_view(g.number_text.data());
}

void append_number(Engine& e, uint32_t value, int row, int column) {
  gfx::append_dots_large(e.gfx, number_text(e.g, value), message_at(row, column));
}

// The game-over screen's frame wait; tables that flip the pages keep flipping.
void game_over_frame(Engine& e) {
  wait_frame(e);
  if (e.table.flow.game_over_flips_pages) flip_to_view_row(e, e.g.view_row);
}

void wait_key_press_and_release(Engine& e) {
  while (!scan::key_down(e.g.last_scan_code)) game_over_frame(e);
  while (scan::key_down(e.g.last_scan_code)) game_over_frame(e);
}

}  // namespace

void write_two_digits(char* at, unsigned n) {
  if (n > 99) n = 99;
  at[0] = n >= 10 ? char('0' + n / 10) : ' ';
  at[1] = char('0' + n % 10);
}

void show_table_at_rest(Engine& e, bool frame_waits) {
  for (int page = 0; page < 2; ++page) {
    if (frame_waits) wait_frame(e);
    show_flippers_at_rest(e);
    flip_to_view_row(e, int16_t(e.g.view_limit - 120));
  }
}

void count_bonus_lines(Engine& e) {
  GameState& g = e.g;
  const BonusLook& look = e.table.flow.bonus_look;
  for (const BonusLine& line : e.table.flow.bonus_lines) {
    uint16_t& count = line.count(e);
    if (count == 0) continue;
    if (count > 99) count = 99;
    std::array<char, kMaxCaption> caption{};
    std::strncpy(caption.data(), line.caption, caption.size() - 1);
    write_two_digits(&caption[line.count_at], count);
    show_message(e, caption.data(), kFontMedium, style::kBreakUp, message_at(look.line_row));
    if (look.line_fade_frame != 0) g.message_frame = look.line_fade_frame;
    wait_frames(e, kBonusLineFrames);
    g.bonus_total += line.value * count;
  }
  for (const ModeTotal& mode : e.table.flow.mode_totals) {
    uint32_t& total = mode.total(e);
    if (total == 0) continue;
    show_message(e, mode.caption, kFontMedium, style::kBreakUp, message_at(120));
    g.bonus_total += total;
    append_number(e, total, 160, 80);
    wait_frames(e, kBonusLineFrames);
    total = 0;
  }
}

void show_total_bonus(Engine& e, const char* caption, uint16_t caption_at, uint16_t number_at,
                      uint32_t amount) {
  show_message(e, caption, kFontLarge, style::kBreakUp, caption_at);
  gfx::append_dots_large(e.gfx, number_text(e.g, amount), number_at);
}

void pay_bonus(Engine& e) {
  GameState& g = e.g;
  const BonusLook& look = e.table.flow.bonus_look;
  const int multiplier = e.table.flow.bonus_multiplier ? e.table.flow.bonus_multiplier(e) : 1;
  for (int k = multiplier; k >= 1; --k) {
    std::array<char, kMaxCaption> caption{};
    std::strncpy(caption.data(), look.total_caption, caption.size() - 1);
    const size_t last = std::strlen(caption.data());
    if (last > 0 && caption[last - 1] == ' ') caption[last - 1] = digit_char(k);
    show_total_bonus(e, caption.data(), message_at(look.total_row), message_at(look.number_row, 80),
                     g.bonus_total);
    add_to_score(g, g.bonus_total);
    update_score_display(e, player_score(g));
    play_sound_effect(e, kBonusSound);
    wait_frames(e, look.step_frames);
  }
  wait_frames(e, look.end_frames);
  g.bonus_total = 0;
}

void clear_bonus_counts(Engine& e) {
  for (const BonusLine& line : e.table.flow.bonus_lines) line.count(e) = 0;
}

void game_over(Engine& e) {
  const FlowTable& flow = e.table.flow;
  save_live_player(e.g, flow.player_block_size);
  gfx::clear_status_area(e.machine, e.gfx);
  run_hook(flow.before_game_over, e);
  e.g.game_over = 1;
  e.g.fade_colour_count = flow.game_over_fade_colours;
  operator_menu(e, MenuEntry::kShutDown);
  std::abort();  // the shutdown does not come back
}

void next_turn(Engine& e) {
  GameState& g = e.g;
  uint8_t incoming = uint8_t(g.current_player + 1);
  if (g.current_player >= g.players) {
    ++g.ball_number;
    if (g.ball_number == g.balls_per_game + 1) game_over(e);
    incoming = 1;
  }
  change_player(g, e.table.flow.player_block_size, incoming, e.table.flow.lamp_refresh);
}

void settle_next_ball(Engine& e) {
  wait_frame(e);
  draw_status_line(e);
  wait_frame(e);
  e.g.score_at_ball_start = player_score(e.g);
}

void run_end_of_ball(Engine& e) {
  if (e.table.flow.end_of_ball) {
    e.table.flow.end_of_ball(e);
  } else {
    end_of_ball(e);
  }
}

void end_of_ball(Engine& e) {
  GameState& g = e.g;
  const FlowTable& flow = e.table.flow;
  g.balls.ball_level[0] = 0;
  g.balls.ball_level[1] = 0;

  if (flow.ball_save && !g.tilted && player_score(g) == g.score_at_ball_start) {
    show_message(e, flow.ball_save, kFontMedium, style::kSlideLeft, message_at(1));
    settle_next_ball(e);
    return;
  }

  play_sound_effect(e, kEndOfBallSound);
  run_hook(flow.per_ball_reset, e);
  show_table_at_rest(e);

  if (g.tilted) {
    for (const ModeTotal& mode : flow.mode_totals) mode.total(e) = 0;
    g.shoot_again_pending = 0;
    g.tilted = 0;
  } else {
    count_bonus_lines(e);
    pay_bonus(e);
  }
  clear_bonus_counts(e);

  if (g.shoot_again_pending) {
    g.shoot_again_pending = 0;
    run_hook(flow.shoot_again_used, e);
    show_message(e, "SHOOT AGAIN", kFontLarge, style::kBreakUp, message_at(160));
    wait_frames_x8(e, 5);
  } else {
    next_turn(e);
  }
  settle_next_ball(e);
}

void draw_status_line(Engine& e) {
  GameState& g = e.g;
  if (g.message_hold != 0) return;
  if (g.demo) {
    show_message(e, "DEMO", kFontLarge, style::kStill, message_at(e.table.flow.demo_caption_row));
    return;
  }
  if (g.tilted) {
    g.mode = 0;
    return;
  }
  if (e.table.flow.status_line_clears) gfx::clear_status_area(e.machine, e.gfx);
  char ball[] = "5BALL    ";
  ball[0] = e.table.flow.ball_caption_colour;
  ball[kBallCaptionDigit] = digit_char(g.ball_number);
  gfx::draw_panel_text(e.machine, e.gfx, ball, kBallCaptionCell);
  char player[] = "3PLAYER       ";
  player[0] = e.table.flow.player_caption_colour;
  player[kPlayerCaptionDigit] = digit_char(g.current_player);
  gfx::draw_panel_text(e.machine, e.gfx, player, kPlayerCaptionCell);
  update_score_display(e, player_score(g));
}

void run_tick_mode_timer(Engine& e) {
  if (e.table.flow.tick_mode_timer) {
    e.table.flow.tick_mode_timer(e);
  } else {
    tick_mode_timer(e);
  }
}

void tick_mode_timer(Engine& e) {
  GameState& g = e.g;
  if (g.mode_seconds == 0) return;
  if (++g.mode_frames < 60) return;
  g.mode_frames = 0;
  if (--g.mode_seconds == 0) {
    run_hook(e.table.flow.mode_end, e);
    g.mode = 0;
    return;
  }
  if (g.mode_seconds > 99) g.mode_seconds = 99;
  const auto& names = e.table.flow.mode_names;
  show_message(e, g.mode < names.size() ? names[g.mode] : "", kFontMedium, style::kBreakUp,
               message_at(1));
  char seconds[3] = {};
  write_two_digits(seconds, g.mode_seconds);
  gfx::append_dots_large(e.gfx, seconds, message_at(15, 3));
}

void update_score_display(Engine& e, uint32_t score) {
  if (!e.g.demo) gfx::draw_score(e.machine, e.gfx, score);
}

void show_game_over(Engine& e) {
  GameState& g = e.g;
  show_message(e, "GAME OVER", kFontLarge, style::kSnake, message_at(90));
  while (scan::key_down(g.last_scan_code)) game_over_frame(e);
  for (int i = 0; i < kGameOverKeyFrames && !scan::key_down(g.last_scan_code); ++i) {
    game_over_frame(e);
  }
  while (scan::key_down(g.last_scan_code)) game_over_frame(e);

  show_message(e, e.table.flow.game_over_caption, kFontLarge, style::kStill, message_at(70));
  for (int p = 1; p <= g.players; ++p) {
    const int row = 105 + 20 * (p - 1);
    char player[] = "PLAYER 1";
    player[7] = char('0' + p);
    gfx::append_dots_medium(e.gfx, player, message_at(row, 40));
    gfx::append_dots_medium(e.gfx, number_text(g, saved_score(g, p)), message_at(row, 148));
  }
  wait_key_press_and_release(e);
  break_up_message(e);
  for (int i = 0; i < kGameOverFadeFrames; ++i) game_over_frame(e);
}

}  // namespace engine
