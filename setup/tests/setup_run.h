// Runs the setup program in-process on a virtual PC of its own, headless, in a temporary DOS
// directory, with keys at given frames, DOS faults injected on request, and what DOS printed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/frame.h"
#include "platform/machine.h"
#include "platform/regs.h"
#include "platform/vga.h"

namespace setup::test {

namespace scan {
constexpr uint8_t kEsc = 0x01;
constexpr uint8_t kEnter = 0x1C;
constexpr uint8_t kUp = 0x48;
constexpr uint8_t kDown = 0x50;
constexpr uint8_t kA = 0x1E;
}  // namespace scan

struct Printed {
  std::string text;
  uint8_t video_mode;  // the BIOS video mode when it was printed
};

struct RunResult {
  int exit_code = -1;
  uint64_t frames = 0;  // displayed frames until the exit
  std::vector<Printed> printed;
  std::string console() const;
};

class SetupRun {
 public:
  // A fresh directory holding a 32 KiB "setup.exe" and the intro.pin of the build.
  explicit SetupRun(const std::string& name);
  ~SetupRun();

  std::filesystem::path dir() const { return dir_; }
  void write_file(const std::string& name, const std::vector<uint8_t>& bytes);
  std::optional<std::vector<uint8_t>> read_file(const std::string& name) const;

  // Keys by displayed frame: a make code at `frame` and its break code at `frame + held`.
  void key(uint64_t frame, uint8_t make, uint64_t held = 1);
  // Keys one after another, each once the one before has had `settle` frames to act.
  SetupRun& then(uint8_t make, uint64_t settle);
  // Arrows move at once; Enter and Esc leave a screen, whose animation takes up to 69 frames
  // (a key pressed during it would end it early).
  SetupRun& arrow(uint8_t make) { return then(make, 4); }
  SetupRun& choose(uint8_t make = scan::kEnter) { return then(make, 80); }

  // A DOS call the hook handles itself (returns true) instead of DOS.
  void on_dos(std::function<bool(pc::Regs&)> hook) { dos_hook_ = std::move(hook); }
  // The frame displayed at `frame`, kept for the test.
  void capture(uint64_t frame) { capture_at_ = frame; }
  const pc::Frame& captured() const { return captured_; }

  // Runs until the program exits or `frame_limit` frames have been shown (exit code 124).
  RunResult run(uint64_t frame_limit = 2000);

  pc::Machine& machine() { return machine_; }

 private:
  std::filesystem::path dir_;
  pc::Machine machine_;
  pc::Vga vga_;
  std::vector<std::pair<uint64_t, uint8_t>> keys_;
  uint64_t next_key_frame_ = 4;
  std::function<bool(pc::Regs&)> dos_hook_;
  uint64_t capture_at_ = 0;
  pc::Frame captured_;
};

}  // namespace setup::test
