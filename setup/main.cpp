// The setup program's files (setup.exe, intro.pin, config.pin) live next to it: without --dir
// its DOS current directory is the program's own folder, so that build/bin/setup works from
// anywhere and writes the config.pin that zantor, beside it, reads.
#include "platform/runtime.h"
#include "setup/setup_program.h"

int main(int argc, char** argv) {
  pc::Program program{"setup", setup::run_setup, nullptr, nullptr};
  program.files_beside_program = true;
  return pc::run_program(argc, argv, program);
}
