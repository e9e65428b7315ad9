/*
 * Reads the game-port buttons into the same held-key flags the keyboard sets. probe_joystick
 * decides at start-up whether the joystick is usable. step_joystick copies button changes into
 * those flags and enters the pause when its button is down. F10 switches the joystick off.
 */
#include "engine/joystick.h"

#include <array>
#include <utility>

#include "engine/frame_wait.h"
#include "engine/messages.h"
#include "engine/scan_codes.h"
#include "engine/state.h"
#include "engine/status_line.h"
#include "graphics/score_panel.h"
#include "graphics/sprites.h"
#include "platform/machine.h"

namespace engine {
namespace {

constexpr uint16_t kGamePort = 0x201;
constexpr int kProbeReads = 800;
constexpr int kPauseSettleFrames = 2;
constexpr int16_t kPauseEndMessageFrame = 196;

bool pressed(Engine& e, uint8_t button) {
  // The port reads a pressed button as a 0 bit, hence the inversion.
  return (uint8_t(~e.machine.in(kGamePort)) & button) != 0;
}

void wait_button(Engine& e, bool down) {
  while (pressed(e, joy::kPause) != down) e.machine.wait();
  // The two-frame wait after each change lets the button settle before the next state is looked
  // for.
  wait_frames(e, kPauseSettleFrames);
}

// Press, release, press, release; the status line comes back and the running message breaks up.
void joystick_pause(Engine& e) {
  gfx::clear_status_area(e.machine, e.gfx);
  gfx::draw_pause_banner(e.machine, e.gfx);
  wait_button(e, true);
  wait_button(e, false);
  wait_button(e, true);
  while (pressed(e, joy::kPause)) e.machine.wait();
  redraw_status_line(e);
  e.g.message_style = style::kBreakUp;
  e.g.message_frame = kPauseEndMessageFrame;
}

}  // namespace

void probe_joystick(Engine& e) {
  JoystickState& joystick = e.g.joystick;
  joystick.usable = 1;
  for (const uint8_t button : {joy::kRightFlipper, joy::kPlunger, joy::kPause, joy::kLeftFlipper}) {
    // Any of the four buttons read as down during its 800 reads leaves the joystick unusable.
    for (int i = 0; i < kProbeReads; ++i) {
      if (pressed(e, button)) joystick.usable = 0;
    }
  }
}

void step_joystick(Engine& e) {
  GameState& g = e.g;
  JoystickState& joystick = g.joystick;
  if (!joystick.usable) return;
  const std::array<std::pair<uint8_t, bool*>, 3> buttons{{
      {joy::kLeftFlipper, &g.key_left_flipper},
      {joy::kPlunger, &g.key_plunger},
      {joy::kRightFlipper, &g.key_right_flipper},
  }};
  for (size_t i = 0; i < buttons.size(); ++i) {
    const bool down = pressed(e, buttons[i].first);
    uint8_t& latch = joystick.latches[i];
    // A flag is written only when its button changes, so a key can set the same flag between
    // button changes without being overwritten.
    if (down != (latch != 0)) {
      latch = down;
      *buttons[i].second = down;
    }
  }
  if (pressed(e, joy::kPause)) joystick_pause(e);
}

void key_joystick_off(Engine& e) {
  // Only probe_joystick sets usable again.
  if (e.g.last_scan_code == scan::kF10) e.g.joystick.usable = 0;
}

}  // namespace engine
