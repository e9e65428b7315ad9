// One run of a table program in this process, as the runtime runs it: the launcher's command
// tail in the PSP, the launcher's shared area and a recording music driver at far addresses,
// keys fed to the keyboard controller by displayed frame, and probes that watch the frames.
// ProgramRun drives a machine and an engine that its user owns; TableRun is both for a table.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/context.h"
#include "engine/testing/test_machine.h"
#include "platform/machine.h"
#include "platform/regs.h"

namespace engine::test {

// Where the launcher's pieces lie in the machine.
constexpr pc::FarPtr kDriverEntry{0x9000, 0x0100};
constexpr pc::FarPtr kLauncherArea{0x9100, 0x0010};

// The command tail as the launcher writes it, with the fields as characters as they stand
// (a test may put any character where the launcher would put a digit).
struct Tail {
  char players = '1';
  bool format_marker = true;
  bool alternate_marker = false;
  char balls = '3';
  char angle = '1';
  char flags = '1';  // sound effects on
  pc::FarPtr driver = kDriverEntry;
  pc::FarPtr area = kLauncherArea;
  std::string text() const;
};

struct MusicDriverCall {
  uint16_t group;
  uint8_t function;
  uint8_t al;  // the handle or effect input (the start's answer for group 3, function 1)
  uint8_t cl;
  uint16_t di;
  bool interrupts_on = true;
  friend bool operator==(const MusicDriverCall&, const MusicDriverCall&) = default;
};

class ProgramRun {
 public:
  // `profile` is the one `e` runs, open to the tests' changes.
  ProgramRun(pc::Machine& m, Engine& e, TableProfile& profile, const std::string& tail);
  virtual ~ProgramRun() = default;  // a table's run is owned as a ProgramRun
  ProgramRun(const ProgramRun&) = delete;
  ProgramRun& operator=(const ProgramRun&) = delete;

  // Runs the program from table_main. Returns its exit code, or -1 when `frames` displayed
  // frames have passed first.
  int run(uint64_t frames);
  // Runs `fn` until the frame limit; for the routines tested on their own.
  int run_routine(uint64_t frames, const std::function<void()>& fn);

  // Keyboard bytes at a displayed frame (they arrive through IRQ 1 as from the keyboard).
  void key_at(uint64_t frame, uint8_t code);
  // The make code at `frame`, the break code `hold` frames later.
  void tap(uint64_t frame, uint8_t code, uint64_t hold = 1);
  void hold(uint64_t from, uint64_t to, uint8_t code);
  // A probe that runs at the start of the retrace of the given displayed frame.
  void at_frame(uint64_t frame, std::function<void()> probe);
  // A probe at every displayed frame.
  void every_frame(std::function<void(uint64_t frame)> probe);

  // The ScoreMailbox in the launcher's area: "SC" and four scores, or false.
  bool mailbox_written();
  uint32_t mailbox_score(int player);

  pc::Machine& machine() { return machine_; }
  Engine& engine() { return engine_; }
  TableProfile& table_profile() { return profile_; }

  std::string console;
  std::vector<MusicDriverCall> driver_calls;
  uint8_t next_handle = 5;  // effect starts answer handles 5, 6, ...

 private:
  void on_frame(uint64_t frame);
  pc::Machine& machine_;
  Engine& engine_;
  TableProfile& profile_;
  std::multimap<uint64_t, uint8_t> keys_;
  std::multimap<uint64_t, std::function<void()>> probes_;
  std::vector<std::function<void(uint64_t)>> every_;
  uint64_t limit_ = 0;
};

// A table's program run on its TableMachine.
template <class Rules>
struct TableRun : TableMachine<Rules>, ProgramRun {
  template <class Data, class MakeProfile>
  TableRun(const Data& data, MakeProfile make_profile, const Tail& tail)
      : TableMachine<Rules>(data, make_profile),
        ProgramRun(this->m, this->e, this->profile, tail.text()) {}
};

// A table's run in this process made for a tail (the whole games and the soak make their own).
template <class Run>
std::unique_ptr<ProgramRun> make_run(const Tail& tail) {
  return std::make_unique<Run>(tail);
}

}  // namespace engine::test
