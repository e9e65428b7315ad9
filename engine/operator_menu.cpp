/*
 * Shows the quit prompt and reads last_scan_code once per frame. Y shuts down, N or J closes the
 * prompt and returns, and F1, F9, F10 and B run operator extras that the table's flags allow. The
 * F1 editor reads pairs of digit keys into the low byte of each physics parameter in
 * kPhysicsParamOrder. Waiting for a key's release keeps one press from counting twice.
 */
#include "engine/operator_menu.h"

#include "engine/effects_table.h"
#include "engine/frame_wait.h"
#include "engine/messages.h"
#include "engine/scan_codes.h"
#include "engine/screenshot.h"
#include "engine/shutdown.h"
#include "engine/state.h"
#include "engine/table_profile.h"

namespace engine {
namespace {

constexpr int kNoDigit = -1;

void wait_for_release(Engine& e) {
  while (scan::key_down(e.g.last_scan_code)) wait_frame(e);
}

// The next digit key, once released; kNoDigit when Esc comes first.
int await_digit(Engine& e) {
  for (;;) {
    const uint8_t code = e.g.last_scan_code;
    if (code == scan::kEsc) return kNoDigit;
    // The digit codes run from kDigit1 up to kDigit0, so kDigit0 gives 0 and kDigit1 + 4 gives 5.
    if (code >= scan::kDigit1 && code <= scan::kDigit0) {
      // Without this wait, the next await_digit would read the same key again.
      wait_for_release(e);
      return code == scan::kDigit0 ? 0 : code - scan::kDigit1 + 1;
    }
    wait_frame(e);
  }
}

void close_message(Engine& e) {
  end_message(e);
  wait_frame(e);
  wait_frame(e);
}

// The test ball: slot 1 thrown to the left from the middle of the table.
void serve_test_ball(GameState& g) {
  g.balls.ball_active[1] = 1;
  g.balls.ball_x[1] = 100;
  g.balls.ball_y[1] = 210;
  g.balls.ball_vx[1] = -40;
  g.balls.ball_vy[1] = 0;
}

}  // namespace

void edit_physics_params(Engine& e) {
  show_message(e, "ENTER PARAMS THEN PRESS ESC", kFontMedium, style::kStill, message_at(160));
  for (uint16_t PhysicsParams::*field : kPhysicsParamOrder) {
    uint16_t& param = e.g.params.*field;
    const int tens = await_digit(e);
    // Esc keeps the parameters already entered.
    if (tens == kNoDigit) break;
    const int units = await_digit(e);
    if (units == kNoDigit) break;
    // For example, 0x0312 with the digits 4 and 7 becomes 0x032F, since 47 is 0x2F; the high byte
    // stays.
    param = uint16_t((param & 0xFF00) | (10 * tens + units));
  }
  close_message(e);
}

void operator_menu(Engine& e, MenuEntry entry) {
  GameState& g = e.g;
  const EffectsTable& t = e.table.effects;
  // A shutdown entry, game over or demo skip the prompt.
  if (entry == MenuEntry::kShutDown || g.game_over || g.demo) shutdown(e);

  show_message(e, "QUIT? [Y/N]", kFontLarge, style::kFlag, message_at(t.quit_prompt_row));
  for (;;) {
    wait_frame(e);
    switch (g.last_scan_code) {
      case scan::kF1:
        if (t.menu_param_editor) edit_physics_params(e);
        break;
      case scan::kF10:
        if (t.menu_screenshot) save_screenshot_and_exit(e);
        break;
      case scan::kF9:
        if (t.menu_timing_bars) g.timing_bars = 1;
        break;
      // B serves the test ball whatever the table's flags.
      case scan::kB: serve_test_ball(g); break;
      case scan::kY: shutdown(e);
      // J also sets debug_keys_off to 0 before closing like N.
      case scan::kJ: g.debug_keys_off = 0; [[fallthrough]];
      case scan::kN: close_message(e); return;
      default: break;
    }
  }
}

}  // namespace engine
