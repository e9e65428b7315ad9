/*
 * Builds the later tables' shared rows by starting from a default FlowTable and overriding only
 * the fields where those tables differ; every other row keeps its default.
 */
#include "engine/flow_table.h"

namespace engine {

FlowTable later_flow_rows() {
  FlowTable t;
  t.start_up.start_message = "PRESS SPACE TO BEGIN";
  t.start_up.start_message_row = 160;
  t.start_up.initial_ball = {.x = 297, .y = 346, .vx = 2};
  t.loop.drawn_slots = 5;
  t.serve.sound = -1;
  t.serve.sound_at = 2;
  t.interrupts.isr_guard = false;
  t.interrupts.handler_bars = HandlerBars::kEntryExit;
  t.interrupts.plain_frame_wait = false;
  t.sound.masks_interrupts = true;
  t.ball_end.ball_save = "TRY AGAIN";
  t.game_over.caption = "SCORES";
  t.players.status_line_clears = false;
  t.demo.caption_row = 180;
  return t;
}

}  // namespace engine
