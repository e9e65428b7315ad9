/*
 * Counts the timed mode down: every 60 frames one second goes, and the caption is rebuilt as a
 * break-up message with the mode's name on row 1 and its seconds, or their worth for the valued
 * mode, in large dots at row 15. At zero the table's end hook runs and the mode is cleared. A
 * table may replace this countdown with its tick_timer hook.
 */
#include "engine/mode_timer.h"

#include "engine/messages.h"
#include "engine/score_display.h"
#include "engine/state.h"
#include "engine/table_profile.h"
#include "graphics/dot_fonts.h"

namespace engine {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr unsigned kMaxShownSeconds = 99;

}  // namespace

void run_tick_mode_timer(Engine& e) {
  if (e.table.flow.modes.tick_timer) {
    e.table.flow.modes.tick_timer(e);
  } else {
    tick_mode_timer(e);
  }
}

void tick_mode_timer(Engine& e, const ModeTimerRow& row) {
  GameState& g = e.g;
  // Zero seconds means no timed mode runs.
  if (g.mode_seconds == 0) return;
  if (++g.mode_frames < kFramesPerSecond) return;
  g.mode_frames = 0;
  if (--g.mode_seconds == 0) {
    run_hook(e.table.flow.modes.on_end, e);
    g.mode = 0;
    return;
  }
  // Capped at 99 so the seconds fit two digits.
  if (g.mode_seconds > kMaxShownSeconds) g.mode_seconds = kMaxShownSeconds;
  const auto& names = e.table.flow.modes.names;
  // A mode without a name gets an empty caption line.
  show_message(e, g.mode < names.size() ? names[g.mode] : "", kFontMedium, style::kBreakUp,
               message_at(1));
  if (g.mode == row.valued_mode) {
    // For example, mode 4 with 12 seconds left under kMillionsPerSecondTimer shows 12,000,000.
    gfx::append_dots_large(e.gfx, number_text(g, g.mode_seconds * row.value_per_second),
                           message_at(15, 3));
    return;
  }
  // The zeroed third byte ends the two digits.
  char seconds[3] = {};
  write_two_digits(seconds, g.mode_seconds);
  gfx::append_dots_large(e.gfx, seconds, message_at(15, 3));
}

void tick_millions_per_second_timer(Engine& e) { tick_mode_timer(e, kMillionsPerSecondTimer); }

}  // namespace engine
