// zantor: the launcher that starts a table program for one game.
#include <cstdio>
#include <exception>

#include "launcher/game_launch.h"
#include "launcher/launch_options.h"
#include "launcher/table_process.h"

int main(int argc, char** argv) {
  launcher::ZantorCommand command;
  const std::string error = launcher::parse_zantor_options(argc, argv, command);
  if (!error.empty()) {
    std::fprintf(stderr, "zantor: %s (try --help)\n", error.c_str());
    return pc::kUsageExit;
  }
  if (command.help) {
    std::fputs(launcher::zantor_help().c_str(), stdout);
    return 0;
  }
  try {
    return launcher::launch_game(command, launcher::own_directory());
  } catch (const std::exception& e) {  // a host failure: one line, not an abort
    std::fprintf(stderr, "zantor: %s\n", e.what());
    return 1;
  }
}
