/*
 * Gathers table1's compiled picture, palette, sprites, flipper shapes, speaker lists and
 * animations into one Table1Data. It is built once, on the first call, and every later call
 * returns a reference to that same object.
 */
#include "tables/table1/program/table1_data_view.h"

#include "flipper_shape_data.h"
#include "table1_data.h"

namespace table1 {

const Table1Data& table1_data_view() {
  // This is a function-local static set by a lambda that runs immediately. The language builds it
  // only once, even if several threads make the first call together, and it lives until the
  // program exits, so the returned reference stays valid.
  static const Table1Data data = [] {
    namespace d = table1_data;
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
    // These eight entries fill the animation fields by position, so swapping two of them would
    // pair frames with the wrong script.
    t.animations = {d::crystal_frames, d::book_frames,       d::bonepile_frames,
                    d::crystal_script, d::book_script,       d::bonepile_script_2,
                    d::bonepile_script_3, d::crystal_brightness};
    return t;
  }();
  return data;
}

}  // namespace table1
