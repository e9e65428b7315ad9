/*
 * Builds table2's data view once, on the first call. Being static, it lives as long as the
 * program, outliving any profile that refers to it.
 */
#include "flipper_shape_data.h"
#include "table2_data.h"
#include "tables/table2/profile.h"

namespace table2 {

const Table2Data& data_view() {
  static const Table2Data data{ENGINE_TABLE_DATA(table2_data), table2_data::upper_flipper_shapes};
  return data;
}

}  // namespace table2
