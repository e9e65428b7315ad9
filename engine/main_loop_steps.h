// The main loop's steps and their pieces, one at a time: for the tests and benchmarks that run
// a step alone. A table's program runs them only through main_loop.
#pragma once

#include "engine/context.h"

namespace engine {

// 1. The pending sound request, at most one effect every five frames.
void step_sound_queue(Engine& e);
// 2. Counters.
void count_trigger_cooldown(Engine& e);
// 3. Drain and serve.
void step_drain_and_serve(Engine& e);
// 4. The view follows the balls; flips the pages.
void step_view(Engine& e);
// 5. Serve countdown and plunger while a ball waits in the plunger lane.
void step_plunger_lane(Engine& e);
// 6. Keys: the demo autopilot or T, P and the nudge; then Esc/Q, Enter, the panel slide, M and S.
void step_keys(Engine& e);
void demo_autopilot(Engine& e);
void nudge_and_tilt(Engine& e);
void key_panel_toggle(Engine& e);
void panel_slide(Engine& e);
void keys_music_and_sound(Engine& e);
// 7. Restore what the last frame drew, lamps, hit-lamp flash, flippers, the score redraw.
void step_restore_and_redraw(Engine& e);
void hit_lamp_flash(Engine& e);
// The score digits the timer interrupt (the kicker hook) asked for with score_redraw.
void honour_score_redraw(Engine& e);
// 8. Gravity and drawing of each drawn ball, with trigger dispatch.
void step_balls(Engine& e);
// 10. End of the retrace, driver poll, debug pushes.
void step_retrace_end(Engine& e);

// One frame, steps 1 to 10.
void run_frame(Engine& e);

}  // namespace engine
