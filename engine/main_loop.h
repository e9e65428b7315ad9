// The main loop, one pass per video frame, as its ten numbered steps. table1 runs them in
// order (run_frame); a table with its own loop composes the same steps and their pieces, with
// its own additions between them, in its FlowTable::frame hook.
#pragma once

#include <cstdint>

#include "engine/context.h"

namespace engine {

// 1. The pending sound request, at most one effect every five frames.
void step_sound_queue(Engine& e);
// 2. Counters (table1's order).
void step_counters(Engine& e);
void count_trigger_cooldown(Engine& e);
void count_message_hold(Engine& e);  // at 0 the status line comes back
// 3. Drain and serve.
void step_drain_and_serve(Engine& e);
// 4. The view follows the balls; flips the pages.
void step_view(Engine& e);
int16_t view_target(Engine& e);
// 5. Serve countdown and plunger while a ball waits in the plunger lane.
void step_plunger_lane(Engine& e);
// 6. Keys (table1's order): the demo autopilot or T, P and the nudge; then Esc/Q, Enter, the
// panel slide, M and S.
void step_keys(Engine& e);
void demo_autopilot(Engine& e);
void key_tracking_speed(Engine& e);
void key_pause(Engine& e);
void nudge_and_tilt(Engine& e);
void key_operator_menu(Engine& e);
void key_panel_toggle(Engine& e);
void panel_slide(Engine& e);
void keys_music_and_sound(Engine& e);
// 7. Restore what the last frame drew, lamps, hit-lamp flash, flippers, deferred drawing.
void step_restore_and_redraw(Engine& e);
void hit_lamp_flash(Engine& e);
// Drawing that code inside the timer interrupt (the kicker hook) asked for: the score digits
// when score_redraw is set, and a message posted with post_message.
void honour_deferred_drawing(Engine& e);
void post_message(GameState& g, const char* text, uint8_t font, uint8_t style, uint16_t start);
// 8. Gravity and drawing of each drawn ball, with trigger dispatch.
void step_balls(Engine& e);
// 9. Message animation, the frame-end wait and the physics scheduled there.
void step_frame_end(Engine& e);
void wait_frame_end(Engine& e);
// 10. End of the retrace, driver poll, debug pushes.
void step_retrace_end(Engine& e);

// Border colour of a timing-bar point of the loop (-1: none).
void loop_bar(Engine& e, int16_t colour);

// One frame, steps 1 to 10 (table1's loop).
void run_frame(Engine& e);
// The table's frame, forever; the program ends through the operator menu or the screenshot.
[[noreturn]] void main_loop(Engine& e);

}  // namespace engine
