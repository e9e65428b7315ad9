/*
 * Keeps flipper_palette_lists built from the levels in flipper_palette.
 */
#include "engine/physics/physics_table.h"

namespace engine {

// flipper_palette is declared first, so its default levels 23 and 8 are already set when the lists
// are built.
PhysicsTable::PhysicsTable()
    : flipper_palette_lists(
          make_flipper_palette_lists(flipper_palette.shown_level, flipper_palette.hidden_level)) {}

void PhysicsTable::use_flipper_palette(const FlipperPalette& palette) {
  flipper_palette = palette;
  flipper_palette_lists = make_flipper_palette_lists(palette.shown_level, palette.hidden_level);
}

}  // namespace engine
