// zantor: the launcher that starts a table program for one game.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>

#include "launcher/game_launch.h"
#include "launcher/launch_options.h"
#include "launcher/table_process.h"
#include "platform/program_folder.h"

namespace {

// What zantor printed must have reached its output: scores lost to a full disk or a closed pipe
// are a failure.
int with_output_written(int code) {
  const int error = std::fflush(stdout) == 0 ? 0 : errno;
  if (!std::ferror(stdout)) return code;
  std::fprintf(stderr, "zantor: standard output could not be written%s%s\n", error ? ": " : "",
               error ? std::strerror(error) : "");
  return code ? code : 1;
}

int run(int argc, char** argv) {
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
    launcher::pass_ending_signals_on();
    const std::filesystem::path programs = pc::program_folder();
    return launcher::launch_game(command,
                                 programs.empty() ? std::filesystem::current_path() : programs);
  } catch (const std::exception& e) {  // a host failure: one line, not an abort
    std::fprintf(stderr, "zantor: %s\n", e.what());
    return 1;
  }
}

}  // namespace

int main(int argc, char** argv) { return with_output_written(run(argc, argv)); }
