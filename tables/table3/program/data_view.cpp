/*
 * Builds table3's data once, on first use, from the compiled data and upper flipper shapes.
 */
#include "flipper_shape_data.h"
#include "table3_data.h"
#include "tables/table3/profile.h"

namespace table3 {

const Table3Data& data_view() {
  static const Table3Data data{ENGINE_TABLE_DATA(table3_data), table3_data::upper_flipper_shapes};
  return data;
}

}  // namespace table3
