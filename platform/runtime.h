// The one `main` of every program of the system. A program's main is
//
//   int main(int argc, char** argv) { return pc::run_program(argc, argv, "table1", table_main); }
//
// run_program reads the host options (see host_options.h; `--help` lists them) and the DOS
// command tail after `--`, builds the virtual PC (machine, VGA) and its backend (an SDL window,
// or none with --headless), loads the program (PSP with the tail, all free memory as its
// block), runs `entry` and returns the exit code: the program's own (DOS 4Ch; 0 when entry
// returns), 124 at the --frames limit, 0 when the window is closed, 2 for a bad command line,
// 1 when the host side fails (no display, an unreadable script, a file that cannot be written).
#pragma once

#include <functional>
#include <string>

namespace pc {

class Machine;

struct Program {
  std::string name;
  std::function<void(Machine&)> entry;
  // Runs after the machine is built and before the program is loaded: where a parent
  // program's resident parts (memory blocks, far entry points) are put in place.
  std::function<void(Machine&)> before_load;
  // Runs after the program ended, with its exit code, before the run's files are written.
  std::function<void(Machine&, int exit_code)> after_exit;
  // Without --dir the DOS directory is the program's own folder rather than the current one:
  // a program that keeps its files beside itself finds them from anywhere.
  bool files_beside_program = false;
};

int run_program(int argc, char** argv, const Program& program);
int run_program(int argc, char** argv, const char* name, void (*entry)(Machine&));

}  // namespace pc
