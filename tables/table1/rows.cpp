/*
 * Starts from the engine's default profile and adds only table1's colour bands.
 */
#include "tables/table1/rows.h"

#include "engine/table_data.h"
#include "table1_data.h"

namespace table1 {

engine::TableProfile rows() {
  engine::TableProfile t;
  engine::use_colour_bands(t, table1_data::colour_bands);
  return t;
}

}  // namespace table1
