/*
 * Returns table6's compiled data as one static TableData, built on the first call and using
 * table1's ball sprite.
 */
#include "flipper_shape_data.h"
#include "table1_data.h"
#include "table6_data.h"
#include "tables/table6/profile.h"

namespace table6 {

const engine::TableData& data_view() {
  static const engine::TableData data =
      ENGINE_TABLE_DATA_WITH_BALL(table6_data, table1_data::ball_sprite_template);
  return data;
}

}  // namespace table6
