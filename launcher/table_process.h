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
  std::string error;  // why it did not start
  bool succeeded() const { return started && signal == 0 && exit_code == 0; }
  // "exit status 3", "signal 11 (Segmentation fault)"
  std::string describe() const;
  // What a shell would report: the exit code, or 128 + the signal.
  int shell_status() const;
};

// Runs `program` with `args` (argv[1..]) in zantor's current directory, with zantor's standard
// streams, and waits for it. Ctrl+C reaches the program, not zantor, which still reports.
ProcessEnd run_process(const std::filesystem::path& program, const std::vector<std::string>& args);

}  // namespace launcher
