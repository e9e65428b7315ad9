/*
 * Counts and pays the end-of-ball bonus from the table's flow rows. Each non-zero bonus line is
 * capped at 99, shown with its two-digit count for 120 frames, and added to bonus_total as value
 * times count. Each non-zero mode total is shown with its number, added and cleared. pay_bonus
 * then adds bonus_total to the score once per multiplier step and resets it to 0.
 * count_and_pay_bonus zeroes the total first, so the payment covers only this ball.
 */
#include "engine/bonus_count.h"

#include <array>
#include <cstring>

#include "engine/frame_wait.h"
#include "engine/messages.h"
#include "engine/player_block.h"
#include "engine/score_display.h"
#include "engine/sound.h"
#include "engine/state.h"
#include "engine/table_profile.h"
#include "graphics/dot_fonts.h"

namespace engine {
namespace {

constexpr int kBonusLineFrames = 120;
constexpr uint8_t kBonusSound = 1;
constexpr int kMaxCaption = 64;

void append_number(Engine& e, uint32_t value, int row, int column) {
  gfx::append_dots_large(e.gfx, number_text(e.g, value), message_at(row, column));
}

}  // namespace

void count_bonus_lines(Engine& e) {
  GameState& g = e.g;
  const BonusLook& look = e.table.flow.ball_end.bonus_look;
  for (const BonusLine& line : e.table.flow.ball_end.bonus_lines) {
    uint16_t& count = line.count(e);
    if (count == 0) continue;
    // count is a reference, so the cap is stored back into the table's counter, which keeps it
    // within two digits for write_two_digits.
    if (count > 99) count = 99;
    std::array<char, kMaxCaption> caption{};
    // Copying at most 63 characters into the zero-filled array keeps a terminator; a longer
    // caption is cut.
    std::strncpy(caption.data(), line.caption, caption.size() - 1);
    write_two_digits(&caption[line.count_at], count);
    show_message(e, caption.data(), kFontMedium, style::kBreakUp, message_at(look.line_row));
    // With 0, the break-up style's own fade timing stands.
    if (look.line_fade_frame != 0) g.message_frame = look.line_fade_frame;
    wait_frames(e, kBonusLineFrames);
    g.bonus_total += line.value * count;
  }
  for (const ModeTotal& mode : e.table.flow.ball_end.mode_totals) {
    uint32_t& total = mode.total(e);
    if (total == 0) continue;
    show_message(e, mode.caption, kFontMedium, style::kBreakUp, message_at(120));
    g.bonus_total += total;
    append_number(e, total, 160, 80);
    wait_frames(e, kBonusLineFrames);
    // Mode totals are cleared here, but bonus-line counts are cleared only by clear_bonus_counts.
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
  const BallEndRows& rows = e.table.flow.ball_end;
  const BonusLook& look = rows.bonus_look;
  // A multiplier below 1 skips the loop, so nothing is added to the score, yet bonus_total is
  // still zeroed.
  const int multiplier = rows.bonus_multiplier ? rows.bonus_multiplier(e) : 1;
  for (int k = multiplier; k >= 1; --k) {
    std::array<char, kMaxCaption> caption{};
    std::strncpy(caption.data(), look.total_caption, caption.size() - 1);
    const size_t last = std::strlen(caption.data());
    // A caption ending in a space shows the step there, counting down: multiplier 3 gives 3, 2, 1;
    // steps above 9 show 9.
    if (last > 0 && caption[last - 1] == ' ') caption[last - 1] = char('0' + (k > 9 ? 9 : k));
    show_total_bonus(e, caption.data(), message_at(look.total_row), message_at(look.number_row, 80),
                     g.bonus_total);
    // Every step adds the whole total: a total of 5000 with multiplier 3 adds 15000.
    add_to_score(g, g.bonus_total);
    update_score_display(e, player_score(g));
    play_sound_effect(e, kBonusSound);
    wait_frames(e, look.step_frames);
  }
  wait_frames(e, look.end_frames);
  g.bonus_total = 0;
}

void clear_bonus_counts(Engine& e) {
  for (const BonusLine& line : e.table.flow.ball_end.bonus_lines) line.count(e) = 0;
}

void count_and_pay_bonus(Engine& e) {
  e.g.bonus_total = 0;
  count_bonus_lines(e);
  pay_bonus(e);
}

}  // namespace engine
