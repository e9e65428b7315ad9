#include "engine/physics/physics_table.h"

namespace engine {

PhysicsTable::PhysicsTable()
    : flipper_palette_lists(
          make_flipper_palette_lists(flipper_palette.shown_level, flipper_palette.hidden_level)) {}

PhysicsTable physics_table_for(int table_number) {
  PhysicsTable t;
  FlipperPalette& pal = t.flipper_palette;
  switch (table_number) {
    case 2:
      t.default_params = {16, 16, 3, 3, 6, 2, 3, 4, 4, 4};
      t.x_step_cap = 3;
      t.x_below_one_becomes = 0;
      t.table_walls = {208, 239};
      t.kickers = {208, 210};
      pal = {23, 7, FlipperDacSource::kFixed, 11, {16, 16, 16}, {0, 0, 7}};
      break;
    case 3:
      t.default_params = {17, 17, 7, 4, 5, 3, 4, 3, 3, 3};
      t.slots_moved = 3;
      t.table_walls = {211, 239};
      t.kickers = {184, 184};
      t.ramp_walls = {203, 210};
      t.kicker_gate = KickerGate::kKickerCooldown;
      t.flipper_shape_shift = {-3 * 320, -3 * 320};
      pal = {23, 8, FlipperDacSource::kFixed, 14, {32, 32, 32}, {0, 0, 8}};
      break;
    case 4:
      t.default_params = {17, 17, 4, 4, 5, 2, 4, 3, 3, 4};
      t.table_walls = {208, 239};
      t.kickers = {208, 210};
      t.ramp_walls = {188, 199};
      t.kicker_gate = KickerGate::kKickerCooldown;
      t.wall_sound = 3;
      t.ball_pair_sound = 12;
      t.nudge_with_flipper_keys = false;
      t.nudge_exempt_slot = 2;  // the captive ball
      t.collide_restitution = 45;
      t.flipper_shape_shift = {320 + 1, 320 + 6};
      pal = {23, 8, FlipperDacSource::kPaletteEntry, 14, {}, {}, 25, 94};
      break;
    case 5:
      t.default_params = {17, 17, 9, 3, 5, 2, 3, 4, 4, 3};
      t.x_below_one_becomes = 0;
      t.flipper_shape_shift = {0, 5};
      pal = {32, 8, FlipperDacSource::kFixed, 32, {32, 32, 32}, {0, 10, 0}};
      break;
    case 6:
      t.default_params = {16, 16, 6, 2, 4, 1, 3, 4, 4, 4};
      t.x_below_one_becomes = 0;
      t.table_walls = {208, 239};
      t.kickers = {208, 210};
      t.nudge_with_flipper_keys = false;
      pal = {32, 13, FlipperDacSource::kPaletteEntry, 14, {}, {}, 24, 106};
      break;
    case 7:
      t.default_params = {15, 15, 4, 4, 6, 2, 5, 4, 4, 4};
      t.kicker_gate = KickerGate::kKickerCooldown;
      t.wall_sound = 3;
      t.nudge_sideways = 7;
      // The table's own show_flippers changes these two levels with its glow.
      pal = {23, 8, FlipperDacSource::kFixed, 14, {13, 13, 13}, {0, 0, 2}};
      break;
    default:
      break;
  }
  t.flipper_palette_lists = make_flipper_palette_lists(pal.shown_level, pal.hidden_level);
  return t;
}

}  // namespace engine
