/*
 * Keeps the FIREBALL and LIGHTNING totals in Table1Rules. It also passes panel drawing from
 * timer-interrupt code to the main loop through two flags: panel_total_pending and score_redraw.
 */
#include "tables/table1/mode_totals.h"

#include "engine/player_block.h"
#include "engine/score_display.h"

namespace table1 {
namespace {

constexpr uint32_t kFireballStep = 100'000;
constexpr uint32_t kLightningStep = 180'000;

}  // namespace

// Only one mode runs at a time, so at most one total grows. The pointer stays valid as long as r
// does.
uint32_t* add_to_running_total(const GameState& g, Table1Rules& r) {
  if (g.mode == kModeFireball) {
    r.mode2_total += kFireballStep;
    return &r.mode2_total;
  }
  if (g.mode == kModeLightning) {
    r.mode3_total += kLightningStep;
    return &r.mode3_total;
  }
  return nullptr;
}

void event_common_tail(Engine& e) {
  if (const uint32_t* total = add_to_running_total(e.g, rules(e))) {
    engine::update_score_display(e, *total);
  }
}

void request_score_redraw(GameState& g, Table1Rules& r) {
  r.panel_total_pending = 0;
  g.score_redraw = 1;
}

void request_total_redraw(GameState& g, Table1Rules& r, uint32_t total) {
  r.panel_total = total;
  r.panel_total_pending = 1;
  g.score_redraw = 1;
}

// A total is drawn only when both flags are set. After request_score_redraw, pending is 0, and
// score_redraw is left for the score.
void draw_requested_total(Engine& e) {
  Table1Rules& r = rules(e);
  if (!r.panel_total_pending || !e.g.score_redraw) return;
  r.panel_total_pending = 0;
  e.g.score_redraw = 0;
  engine::update_score_display(e, r.panel_total);
}

}  // namespace table1
