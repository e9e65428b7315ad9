/*
 * Builds table7's data once, on first call: the compiled table, table1's ball sprite, and the gate
 * pixel list.
 */
#include "flipper_shape_data.h"
#include "table1_data.h"
#include "table7_data.h"
#include "tables/table7/profile.h"

namespace table7 {

const Table7Data& data_view() {
  static const Table7Data data{
      ENGINE_TABLE_DATA_WITH_BALL(table7_data, table1_data::ball_sprite_template),
      engine::pixel_list(table7_data::gate_pixels)};
  return data;
}

}  // namespace table7
