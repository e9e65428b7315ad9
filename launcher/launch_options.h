// zantor's command line: the game to start, and the host options it passes on to the table
// program.
#pragma once

#include <string>
#include <vector>

#include "platform/host_options.h"

namespace launcher {

// The game as the command tail carries it.
struct GameChoice {
  int table = 1;
  int players = 1;  // 1-4; 1 in demo mode
  bool demo = false;
  int balls = 3;
  int angle = 1;  // 0, 1, 2
  bool sound_fx = true;
  bool music = true;
  bool no_timer = false;
  bool palette_flippers = false;
};

struct ZantorCommand {
  GameChoice game;
  std::string driver_log;              // --driver-log: the driver's calls, one a line
  std::vector<std::string> host_args;  // passed on as given
  pc::HostOptions host;                // the same, as the table program will read them
  bool help = false;
};

// Fills `out` from argv[1..]; returns one line saying what is wrong, empty when all is well.
std::string parse_zantor_options(int argc, const char* const* argv, ZantorCommand& out);
std::string zantor_help();

}  // namespace launcher
