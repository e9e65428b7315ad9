#include "engine/effects_table.h"

namespace engine {

EffectsTable effects_table_for(int table_number) {
  EffectsTable t;  // table1
  if (table_number == 1) return t;

  t.last_scanned_row = 399;
  switch (table_number) {
    case 2:
      t.menu_timing_bars = false;
      t.game_over_screen_in_demo = true;
      t.demo_caption_replaces_messages = true;
      t.overlay = {192, 197};
      t.ramp_pass_list = {241, 247, 248};
      break;
    case 3:
      t.quit_prompt_row = 100;
      t.message = {200, 13, 300, 200, 14, 200, 13, 220, 14};
      t.overlay = {185, 210};
      t.trigger = {211, 255};
      t.ramp_trigger = {213, 255};
      t.ramp_pass_list = {241, 242, 243};
      break;
    case 4:
      t.message = {200, effect_with_pan(11, 0x70), 200, 100, kNoEffect, 150, kNoEffect, 120, kNoEffect};
      t.overlay = {192, 207};
      t.trigger = {208, 255};
      t.ramp_overlay = {188, 199};
      t.ramp_trigger = {200, 255};
      t.ramp_pass_list = {241, 249};
      t.cooldown_free_colour = 254;
      break;
    case 5:
      t.overlay = {176, 191};
      t.trigger = {192, 255};
      t.ramp_pass_list = {241, 244, 245, 246};
      break;
    case 6:
      t.menu_param_editor = false;
      t.menu_screenshot = false;
      t.menu_timing_bars = false;
      t.game_over_screen_in_demo = true;
      t.demo_caption_replaces_messages = true;
      t.message = {100, kNoEffect, 150, 100, kNoEffect, 150, kNoEffect, 120, kNoEffect};
      t.overlay = {192, 207};
      t.trigger = {208, 255};
      break;
    case 7:
      t.message = {100, effect_with_pan(11, 0x70), 150, 100, kNoEffect, 150, kNoEffect, 120, kNoEffect};
      t.ramp_pass_list = {241, 244, 245, 246};
      break;
    default:
      break;
  }
  return t;
}

}  // namespace engine
