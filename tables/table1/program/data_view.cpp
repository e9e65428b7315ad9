/*
 * Builds table1's data once, on the first call, as a function-local static. ENGINE_TABLE_DATA
 * fills the engine's part, and the generated tables fill the animation art. Later calls return the
 * same object, so pointers into it stay valid.
 */
#include "flipper_shape_data.h"
#include "table1_data.h"
#include "tables/table1/profile.h"

namespace table1 {

const Table1Data& data_view() {
  static const Table1Data data = [] {
    namespace d = table1_data;
    Table1Data t{ENGINE_TABLE_DATA(table1_data), {}};
    t.animations = {d::crystal_frames,    d::book_frames,       d::bonepile_frames,
                    d::crystal_script,    d::book_script,       d::bonepile_script_2,
                    d::bonepile_script_3, d::crystal_brightness};
    return t;
  }();
  return data;
}

}  // namespace table1
