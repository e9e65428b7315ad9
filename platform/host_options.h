// The host options every program takes before `--`; what follows `--` is the DOS command tail.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace pc {

struct HostOptions {
  bool headless = false;
  std::optional<uint64_t> frames;  // end after this many displayed frames (exit code 124)
  std::string input;               // input script file
  std::string screenshot;          // PNG of the last displayed frame
  std::string dir;                 // DOS current directory; empty = the current directory
  std::string wav;                 // audio capture (headless only)
  int scale = 0;                   // window pre-scale; 0 = fit the desktop
  bool fullscreen = false;
  bool help = false;
  // The arguments after `--`, each after one space, as DOS writes a command line's tail:
  // `prog -- D 3` gives " D 3".
  std::string tail;
};

// The largest --scale: 5120 x 3840, beyond any display (and far from overflowing a size).
constexpr int kMaxScale = 16;

// Exit code of a run that ended at the --frames limit (as `timeout` gives).
constexpr int kFrameLimitExit = 124;
// Exit code of a bad command line.
constexpr int kUsageExit = 2;

// Fills `out` from argv[1..]; returns an error message, empty when the line is good.
std::string parse_host_options(int argc, const char* const* argv, HostOptions& out);
// `dir_default` says where the DOS directory is without --dir.
std::string host_options_help(const std::string& program,
                              const std::string& dir_default = "the current directory");

}  // namespace pc
