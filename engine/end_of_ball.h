// The end of a ball, one sequence for every table: the ball save, the counted ball (table at
// rest, tilt or bonus), the extra ball or the next turn, and the status line for the next ball.
// Where tables differ, the step is a row or a hook of EndOfBallRows.
#pragma once

#include <cstdint>

#include "engine/context.h"
#include "engine/messages.h"

namespace engine {

// How the table at rest is shown before the count.
enum class AtRest : uint8_t { kNotShown, kWithoutFrameWaits, kWithFrameWaits };

// An extra ball used (or lost to a tilt).
struct ExtraBallRows {
  int16_t lamp = -1;  // set to lamp_state when the extra ball is used; -1 none
  uint8_t lamp_state = 0;
  bool tilt_sets_lamp = false;  // a tilt that cancels the extra ball sets the lamp the same way
  Hook used = nullptr;
  int16_t caption_row = -1;  // "SHOOT AGAIN" at this view row; -1 none
  uint16_t frames = 0;       // the wait after it
  bool waits_with_one_player = true;
};

// The status line redrawn for the next ball, with frame waits around it.
struct StatusRedraw {
  bool wait_first = false;  // before the status area is cleared
  bool clears = false;
  bool wait_before = true;  // between the clearing and the drawing
  bool wait_after = true;
  bool plain_waits = false;  // the waits without the message animation
};

struct EndOfBallRows {
  Hook first = nullptr;       // before anything, counted ball or not
  bool resets_levels = true;  // ball slots 0 and 1 back to the table level
  // The ball save, when the flow has a ball_save caption: a ball that scored nothing untilted
  // is not counted.
  uint8_t save_font = kFontLarge;
  uint8_t save_style = style::kSlideLeft;
  uint16_t save_at = message_at(120);
  bool counts_demo_ball = true;
  // The counted ball.
  Hook count_first = nullptr;
  AtRest at_rest = AtRest::kWithFrameWaits;
  Hook after_rest = nullptr;
  Hook on_tilt = nullptr;  // besides the mode totals, the extra ball and the tilt put out
  Hook bonus = nullptr;    // the bonus of an untilted ball; null: none
  ExtraBallRows extra_ball{};
  bool status_before_next_turn = true;
  uint16_t frames_before_next_turn = 0;
  Hook after_next_turn = nullptr;
  // Every ball, counted or not.
  StatusRedraw closing{};
  Hook last = nullptr;
};

// The table's own end of ball when it has one, else end_of_ball.
void run_end_of_ball(Engine& e);
// The engine's own rows: a medium-font save at row 1, sound 7 and the flow's per-ball
// reset, the bonus lines and mode totals, the flow's extra-ball step. Returns except at game
// over, which ends in the shutdown.
void end_of_ball(Engine& e);
void end_of_ball(Engine& e, const EndOfBallRows& rows);

// Both pages show the flippers at rest and the bottom of the table; with the frame waits each
// page is shown after a wait_frame.
void show_table_at_rest(Engine& e, bool frame_waits = true);
// The next player, or the next ball of player 1, or the game over.
void next_turn(Engine& e);

}  // namespace engine
