// Starting a table program as a process of its own and waiting for its end.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace launcher {

struct ProcessEnd {
  bool started = false;
  int exit_code = 0;  // when it exited
  int signal = 0;     // when a signal ended it (a crash)
  int passed_on = 0;  // SIGINT, SIGQUIT, SIGTERM or SIGHUP that zantor received and passed on
  std::string error;  // why it did not start
  bool succeeded() const { return started && signal == 0 && exit_code == 0; }
  // "exit status 3", "signal 11 (Segmentation fault)"
  std::string describe() const;
  // What a shell would report: 128 + the signal passed on, else the exit code or 128 + the
  // signal that ended the program.
  int shell_status() const;
};

// From here on SIGINT, SIGQUIT, SIGTERM and SIGHUP no longer end zantor: they are passed on to
// the table program run_process() waits for, so that zantor can still clean up and report.
void pass_ending_signals_on();

// Runs `program` with `args` (argv[1..]) in zantor's current directory, with zantor's standard
// streams, and waits for it. The program gets the default handling of every signal back and is
// sent SIGTERM when zantor dies. Nothing is started once an ending signal has come.
ProcessEnd run_process(const std::filesystem::path& program, const std::vector<std::string>& args);

}  // namespace launcher
