/*
 * Builds the later tables' rows: the standard defaults with the ball scan reaching row 399.
 */
#include "engine/effects_table.h"

namespace engine {

EffectsTable later_effects_rows() {
  EffectsTable t;
  t.last_scanned_row = 399;
  return t;
}

}  // namespace engine
