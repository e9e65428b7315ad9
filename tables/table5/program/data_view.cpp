#include "flipper_shape_data.h"
#include "table1_data.h"
#include "table5_data.h"
#include "tables/table5/profile.h"

namespace table5 {

// Built on the first call and kept for the program's life; the ball sprite comes from
// table1_data's template.
const Table5Data& data_view() {
  static const Table5Data data{
      ENGINE_TABLE_DATA_WITH_BALL(table5_data, table1_data::ball_sprite_template),
      {engine::pixel_list(table5_data::outlane_gate_diagonal),
       engine::pixel_list(table5_data::outlane_gate_vertical)}};
  return data;
}

}  // namespace table5
