/*
 * Reads the launcher's command tail from the program segment prefix into the game state.
 * parse_command_tail accepts three forms: the format marker with a player digit, a 'D' for demo,
 * or the table's alternate marker with a player digit. It refuses anything else. Except for the
 * test game, it then reads the flag, ball and angle digits and two far pointers. The music driver
 * counts as present only when both pointers decode.
 */
#include "engine/launch.h"

#include "engine/command_tail.h"

namespace engine {
namespace {

// Character value as the tail's digits are read: code minus 0x30, as an unsigned byte.
uint8_t digit(const uint8_t* psp, uint16_t at) { return uint8_t(psp[at] - 0x30); }

bool player_digit(const uint8_t* psp) {
  return psp[tail::kPlayers] >= '1' && psp[tail::kPlayers] <= '4';
}

bool alternate_marker(const uint8_t* psp) {
  return psp[tail::kAlternate] == tail::kAlternateMarker[0] &&
         psp[tail::kAlternate + 1] == tail::kAlternateMarker[1];
}

}  // namespace

TailOutcome parse_command_tail(const uint8_t* psp, const FlowTable& flow, GameState& g) {
  if (psp[tail::kFormat] == tail::kFormatMarker && player_digit(psp)) {
    g.players = digit(psp, tail::kPlayers);
  } else if (psp[tail::kPlayers] == 'D') {
    g.demo = 1;
    g.players = 1;
  } else if (flow.launch.alternate_marker != AlternateMarker::kNone && alternate_marker(psp) &&
             player_digit(psp)) {
    g.players = digit(psp, tail::kPlayers);
    if (flow.launch.alternate_marker == AlternateMarker::kTestGame) {
      g.balls_per_game = 9;
      g.sound_fx_on = 1;
      g.driver_present = 0;
      return TailOutcome::kTestGame;
    }
  } else {
    return TailOutcome::kRefused;
  }

  const uint8_t flags = digit(psp, tail::kFlags);
  g.sound_fx_on = flags & tail::kFlagSoundFx;
  g.music_on = flags & tail::kFlagMusic;
  g.no_timer = flags & tail::kFlagNoTimer;
  g.palette_flippers = flags & tail::kFlagPaletteFlippers;

  const uint8_t balls = digit(psp, tail::kBalls);
  // balls_accepted is a bit mask indexed by ball count. For example, digit 3 is used only if bit 3
  // is set; otherwise the table's default stays. A character below '0' wraps to 0xD0 or more and
  // fails the < 16 test.
  if (balls < 16 && (flow.launch.balls_accepted >> balls & 1)) g.balls_per_game = balls;

  const uint8_t angle = digit(psp, tail::kAngle);
  // An angle above 2, including a wrapped non-digit, leaves the table's default gravity unchanged.
  if (angle <= 2) apply_table_angle(g, angle);

  const auto entry = tail::decode_far(psp + tail::kDriverEntry);
  const auto area = tail::decode_far(psp + tail::kLauncherArea);
  g.driver_present = entry && area;
  if (entry) g.music_driver_entry = *entry;
  if (area) g.launcher_area = *area;
  return g.driver_present ? TailOutcome::kPlay : TailOutcome::kPlayWithoutDriver;
}

void apply_table_angle(GameState& g, int angle) {
  g.params.gravity = uint16_t(g.params.gravity + angle - 1);
}

}  // namespace engine
