/*
 * Drives three palette entries as on/off flashes. Each toggle flips a state byte in Table1Rules
 * and writes a grey level to its DAC entry: kFlashBright when the state is 1, or the entry's own
 * dim level when it is 0. The start-up, attract and slingshot effects all use these toggles, so
 * any flash lit on one frame is put out by the toggle on the next frame.
 */
#include "tables/table1/flashes.h"

#include "engine/state.h"
#include "graphics/video.h"
#include "platform/machine.h"
#include "tables/table1/player_state.h"

namespace table1 {
namespace {

void toggle(Engine& e, uint8_t& state, uint8_t entry, uint8_t dim) {
  // The states start at 1 in Table1Rules, so the start-up toggle leaves them at 0 and dim.
  state ^= 1;
  const uint8_t level = state ? kFlashBright : dim;
  gfx::set_dac_entry(e.machine, entry, level, level, level);
}

// Attract frames whose pair (k, k + 1) lights entries for one frame.
struct AttractFlash {
  uint16_t first_frame;
  bool a, b, background;
};
constexpr AttractFlash kAttractFlashes[] = {
    {90, true, false, false},  {104, false, true, true}, {138, true, false, false},
    {144, false, true, false}, {150, true, false, true}, {154, false, true, true},
    {170, false, true, true},
};

}  // namespace

void toggle_flash_a(Engine& e) { toggle(e, rules(e).flash_state_a, kFlashEntryA, kFlashDim); }

void toggle_flash_b(Engine& e) { toggle(e, rules(e).flash_state_b, kFlashEntryB, kFlashDim); }

void toggle_flash_background(Engine& e) {
  toggle(e, rules(e).flash_state_background, kFlashEntryBackground, kBackgroundDim);
}

void flashes_at_start_up(Engine& e) {
  toggle_flash_a(e);
  toggle_flash_b(e);
  toggle_flash_background(e);
}

void attract_flashes(Engine& e) {
  const uint16_t k = e.g.attract_counter;
  for (const AttractFlash& f : kAttractFlashes) {
    // A listed frame and the frame after it each toggle once. For example, counter 90 lights A and
    // counter 91 dims it again.
    if (k != f.first_frame && k != f.first_frame + 1) continue;
    if (f.a) toggle_flash_a(e);
    if (f.b) toggle_flash_b(e);
    if (f.background) toggle_flash_background(e);
  }
}

void slingshot_lightning(Engine& e) {
  uint8_t& counter = rules(e).flash_counter;
  // The slingshot sets 4 for right and 2 for left. Right: 4 toggles B and drops to 3, then 3
  // toggles B and reaches 2, which is cleared to 0. Left: 2 toggles A and drops to 1, then 1
  // toggles A and drops to 0.
  if (counter == 0) return;
  if (counter < 3) {
    --counter;
    toggle_flash_a(e);
    return;
  }
  toggle_flash_b(e);
  // Clearing at 2 keeps the right slingshot's sequence from going on into the A flashes.
  if (--counter == 2) counter = 0;
}

void count_top_kicker_timer(Engine& e) {
  uint8_t& timer = rules(e).top_kicker_timer;
  // The timer stops at 0. on_bonepile_hole treats any nonzero value as a recent top-kicker hit.
  if (timer != 0) --timer;
}

}  // namespace table1
