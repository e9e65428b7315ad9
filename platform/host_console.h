// The DOS console on the host's standard output. The program's bytes go out at once and as
// they are; a line the program leaves open when it ends (DOS texts such as "Music not
// connected" have no line end) is closed on a terminal, so that the next output, the shell's
// prompt or zantor's report, starts on a line of its own. A file or a pipe keeps exactly the
// program's bytes.
#pragma once

#include <cstdio>
#include <string_view>

namespace pc {

class HostConsole {
 public:
  explicit HostConsole(std::FILE* out = stdout) : out_(out) {}
  void write(std::string_view text);
  // At the end of the run.
  void close_open_line();

 private:
  std::FILE* out_;
  bool line_open_ = false;
};

}  // namespace pc
