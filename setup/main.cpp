// The setup program's files (setup.exe, intro.pin, config.pin) live next to it: without --dir
// its DOS current directory is the program's own folder, so that build/bin/setup works from
// anywhere and writes the config.pin that zantor, beside it, reads.
#include <fcntl.h>

#include <stdexcept>

#include "platform/atomic_file.h"
#include "platform/dos.h"
#include "platform/machine.h"
#include "platform/runtime.h"
#include "setup/setup_program.h"

namespace {

// Setup is there to save config.pin: in a folder that takes no file it says so at once, where
// the program itself would only find its own executable not openable for writing.
void refuse_read_only_folder(pc::Machine& m) {
  const std::string dir = m.dos().directory().string();
  const pc::OwnedFd fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() >= 0 && !pc::writable_folder(fd.get()))
    throw std::runtime_error(
        dir + " is read-only: config.pin cannot be saved there (--dir names another folder)");
}

}  // namespace

int main(int argc, char** argv) {
  pc::Program program{"setup", setup::run_setup, refuse_read_only_folder, nullptr};
  program.files_beside_program = true;
  return pc::run_program(argc, argv, program);
}
