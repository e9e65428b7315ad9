// The setup program's files (setup.exe, intro.pin, config.pin) live next to it: without --dir
// its DOS current directory is the program's own directory, so that build/bin/setup works from
// anywhere.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/host_options.h"
#include "platform/runtime.h"
#include "setup/setup_program.h"

int main(int argc, char** argv) {
  std::vector<char*> args(argv, argv + argc);
  pc::HostOptions options;
  std::string dir_option;
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::canonical("/proc/self/exe", ec);
  if (pc::parse_host_options(argc, argv, options).empty() && options.dir.empty() && !ec) {
    dir_option = "--dir=" + self.parent_path().string();
    args.insert(args.begin() + 1, dir_option.data());
  }
  return pc::run_program(int(args.size()), args.data(), "setup", setup::run_setup);
}
