// Reading the launcher's command tail into the launch parameters.
#pragma once

#include <cstdint>

#include "engine/flow_table.h"
#include "engine/state.h"

namespace engine {

enum class TailOutcome : uint8_t {
  kRefused,  // print the table's refusal and exit with code 0
  kPlay,
  kPlayWithoutDriver,  // print "Music not connected" and play
  kTestGame,
};

// psp: the 256 bytes of the program segment prefix. Writes the launch parameters into g and
// adjusts P9 (already holding the table's default) by the angle.
TailOutcome parse_command_tail(const uint8_t* psp, const FlowTable& flow, GameState& g);

// Table angle 0, 1 or 2 (gentler, standard, steeper): the gravity P9 one less, as it is, one more.
void apply_table_angle(GameState& g, int angle);

}  // namespace engine
