#include "engine/flow_table.h"

namespace engine {

FlowTable later_flow_rows() {
  FlowTable t;
  t.start_message = "PRESS SPACE TO BEGIN";
  t.start_message_row = 160;
  t.drawn_slots = 5;
  t.serve_sound = -1;
  t.serve_sound_at = 2;
  t.isr_guard = false;
  t.handler_bars = HandlerBars::kEntryExit;
  t.plain_frame_wait = false;
  t.sound_masks_interrupts = true;
  t.ball_save = "TRY AGAIN";
  t.game_over_caption = "SCORES";
  t.status_line_clears = false;
  t.demo_caption_row = 180;
  t.initial_ball = {297, 346, 2};
  return t;
}

}  // namespace engine
