// Stand-in for table1's data until its description is complete: the data compiler's fixture
// table in table1's place.
#include "fixture_table_data.h"
#include "flipper_shape_data.h"
#include "tables/table1/program/table1_data_view.h"

namespace table1 {

const Table1Data& table1_data_view() {
  static const Table1Data data = [] {
    namespace d = fixture_table;
    Table1Data t;
    t.picture = d::picture;
    t.palette = d::palette;
    t.ball_sprite = d::ball_sprite_template;
    t.art.plunger = d::plunger;
    t.art.pause_banner = d::pause_banner;
    t.art.locked_ball = d::locked_ball;
    t.art.flipper_frames = d::flipper_frames;
    t.art.digits = d::score_digits;
    t.art.lamp_images = d::lamp_images;
    t.left_flipper_shapes = flipper_shapes::left_flipper_shapes;
    t.right_flipper_shapes = flipper_shapes::right_flipper_shapes;
    t.speaker_storage = d::speaker_storage;
    t.speaker_tables = d::speaker_tables;
    return t;
  }();
  return data;
}

}  // namespace table1
