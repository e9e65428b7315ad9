/*
 * The fades keep the DAC's copy in palette_current. Fade-in raises it toward the table palette,
 * scaled to 6 bits, and fade-out lowers it to 0; each step loads it into the DAC and waits a
 * frame.
 */
#include "engine/palette_fade.h"

#include "engine/effects_table.h"
#include "engine/frame_wait.h"
#include "engine/game_over.h"
#include "engine/state.h"
#include "engine/table_profile.h"
#include "graphics/video.h"

namespace engine {
namespace {

constexpr int kFadeInSteps = 17;
constexpr int kFadeOutSteps = 18;
constexpr int kGameOverAfterStep = 4;

void load_dac(Engine& e, int colours) {
  const auto& v = e.g.palette_current;
  for (int c = 0; c < colours; ++c)
    gfx::set_dac_entry(e.machine, uint8_t(c), v[3 * c], v[3 * c + 1], v[3 * c + 2]);
}

}  // namespace

void fade_palette_in(Engine& e) {
  GameState& g = e.g;
  g.palette_current.fill(0);
  for (int step = 0; step < kFadeInSteps; ++step) {
    for (std::size_t i = 0; i < g.palette.size(); ++i) {
      // The >> 2 turns an 8-bit palette value into the DAC's 6-bit range.
      const int target = g.palette[i] >> 2;
      uint8_t& v = g.palette_current[i];
      // Each step adds an eighth of the gap plus 1, never more than the gap. Toward 63 this gives
      // 0, 8, 15, 22 and so on.
      if (v < target) v = uint8_t(v + ((target - v) >> 3) + 1);
    }
    load_dac(e, 256);
    wait_frame(e);
  }
}

void fade_palette_out(Engine& e) {
  GameState& g = e.g;
  const EffectsTable& t = e.table.effects;
  // A nonzero fade_colour_count fades only that many first colours; the rest keep their values.
  const int colours = g.fade_colour_count == 0 ? 256 : g.fade_colour_count;
  for (int step = 0; step < kFadeOutSteps; ++step) {
    for (int i = 0; i < 3 * colours; ++i) {
      uint8_t& v = g.palette_current[i];
      // Each step takes an eighth plus 1, for example 63, 56, 49; 1 goes to 0 and stays there.
      if (v > 0) v = uint8_t(v - ((v >> 3) + 1));
    }
    load_dac(e, colours);
    wait_frame(e);
    if (step == kGameOverAfterStep && g.game_over && (!g.demo || t.game_over_screen_in_demo))
      show_game_over(e);
  }
}

}  // namespace engine
