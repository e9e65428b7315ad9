/*
 * Gives each test an isolated setup run. The constructor builds a temporary DOS directory, named
 * with the process id, that holds intro.pin and a zero-filled 32 KiB setup.exe. Tests then add
 * files, schedule key presses by displayed frame, set a DOS hook and pick a frame to capture, all
 * before calling run. run points the machine's DOS at that directory, records every printed text
 * with the video mode of that moment, and lets a hook answer interrupt 0x21 calls before DOS does.
 * A frame observer then feeds the keys, keeps the captured frame and stops the program at the
 * frame limit.
 */
#include "setup/tests/setup_run.h"

#include <fstream>
#include <iterator>

#include <unistd.h>

#include "platform/dos.h"
#include "platform/keyboard.h"
#include "setup/setup_program.h"

namespace setup::test {

namespace fs = std::filesystem;

// Texts are joined in print order with nothing between them.
std::string RunResult::console() const {
  std::string all;
  for (const Printed& p : printed) all += p.text;
  return all;
}

SetupRun::SetupRun(const std::string& name)
    : dir_(fs::temp_directory_path() / ("setup_test_" + name + "_" + std::to_string(::getpid()))),
      vga_(machine_) {
  // Clears anything left under the same name before the directory is built again.
  fs::remove_all(dir_);
  fs::create_directories(dir_);
  fs::copy_file(INTRO_PIN_PATH, dir_ / "intro.pin");
  write_file("setup.exe", std::vector<uint8_t>(32768, 0));
  machine_.attach_vga(vga_);
}

SetupRun::~SetupRun() { fs::remove_all(dir_); }

void SetupRun::write_file(const std::string& name, const std::vector<uint8_t>& bytes) {
  std::ofstream(dir_ / name, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

std::optional<std::vector<uint8_t>> SetupRun::read_file(const std::string& name) const {
  std::ifstream in(dir_ / name, std::ios::binary);
  if (!in) return std::nullopt;
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// The break code is the make code with bit 7 set: make 0x50 at frame 10 with held 1 gives break
// 0xD0 at frame 11.
void SetupRun::key(uint64_t frame, uint8_t make, uint64_t held) {
  keys_.push_back({frame, make});
  keys_.push_back({frame + held, uint8_t(make | 0x80)});
}

// Starting from frame 4, arrow, arrow and choose press keys at frames 4, 8 and 12 and move the
// next slot to 92.
SetupRun& SetupRun::then(uint8_t make, uint64_t settle) {
  key(next_key_frame_, make);
  next_key_frame_ += settle;
  return *this;
}

RunResult SetupRun::run(uint64_t frame_limit) {
  RunResult result;
  pc::Machine& m = machine_;
  m.dos().set_directory(dir_);
  // Byte 0040:0049 of the BIOS data area holds the current video mode.
  m.dos().set_console([&](std::string_view text) {
    result.printed.push_back({std::string(text), m.peek(0x40, 0x49)});
  });
  // The old vector is read before it is replaced, so calls the hook declines can still reach DOS
  // through it.
  const pc::FarPtr dos = m.vector(0x21);
  m.set_vector(0x21, m.register_far([this, &m, dos](pc::Regs& r) {
    if (!dos_hook_ || !dos_hook_(r)) m.far_call(dos, r);
  }));
  m.add_frame_observer([&](pc::Machine& mm, const pc::Frame& frame) {
    for (const auto& [at, byte] : keys_)
      if (at == frame.number) mm.keyboard().enqueue(byte);
    if (frame.number == capture_at_) captured_ = frame;
    // Exit code 124 marks a run stopped by the frame limit rather than by the program.
    if (frame.number >= frame_limit) throw pc::ProgramExit{124};
  });
  m.dos().load_program("");
  try {
    setup::run_setup(m);
  } catch (const pc::ProgramExit& e) {
    // exit_code stays -1 if run_setup returns without throwing ProgramExit.
    result.exit_code = e.code;
  }
  result.frames = m.frames_displayed();
  return result;
}

}  // namespace setup::test
