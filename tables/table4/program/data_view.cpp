/*
 * Builds table4's data view once, as a function-local static. It uses table1's ball sprite
 * template and the six spinner images in turning order.
 */
#include "flipper_shape_data.h"
#include "table1_data.h"
#include "table4_data.h"
#include "tables/table4/profile.h"

namespace table4 {

const Table4Data& data_view() {
  static const Table4Data data{
      ENGINE_TABLE_DATA_WITH_BALL(table4_data, table1_data::ball_sprite_template),
      {table4_data::spinner_0, table4_data::spinner_1, table4_data::spinner_2,
       table4_data::spinner_3, table4_data::spinner_4, table4_data::spinner_5}};
  return data;
}

}  // namespace table4
