// Until the shared runtime exists: a machine with a VGA and the window backend around `program`.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "platform/dos.h"
#include "platform/machine.h"
#include "platform/vga.h"
#include "platform/window.h"

// Builds a machine with a VGA and an empty loaded program, opens the window backend and runs
// `program`, returning its exit code, or 1 when no backend opens.
inline int run_probe(int argc, char** argv, const std::function<void(pc::Machine&)>& program) {
  pc::WindowOptions options;
  // i + 1 < argc stops a trailing --scale that has no value from reading past argv; a value that
  // is not a number gives atoi's 0.
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--scale") == 0) options.scale = std::atoi(argv[i + 1]);
  pc::Machine machine;
  pc::Vga vga(machine);
  machine.attach_vga(vga);
  machine.dos().load_program("");
  std::string error;
  auto backend = pc::make_window_backend(machine, options, &error);
  if (!backend) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  machine.add_frame_observer([&](pc::Machine& m, const pc::Frame& f) { backend->present(m, f); });
  try {
    program(machine);
  } catch (const pc::ProgramExit& e) {
    return e.code;
  }
  return 0;
}
