// One run of table1 with its real data in this process, as the runtime runs the program: the
// launcher's command tail in the PSP, the launcher's shared area and a recording music driver
// at far addresses, keys by displayed frame, and probes that watch every frame.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/regs.h"
#include "tables/table1/tests/table1_machine.h"

namespace table1::test {

constexpr pc::FarPtr kDriverEntry{0x9000, 0x0100};
constexpr pc::FarPtr kLauncherArea{0x9100, 0x0010};

// The launcher's tail: players '1'-'4' or 'D', balls and flag characters as they stand.
std::string launcher_tail(char players, char balls, char flags = '1');

class GameRun : public Table1Machine {
 public:
  explicit GameRun(const std::string& tail);

  // Runs table1 from its entry: its exit code, or -1 when `frames` displayed frames passed.
  int run(uint64_t frames);

  void tap(uint64_t frame, uint8_t code);
  void hold(uint64_t from, uint64_t to, uint8_t code);
  void every_frame(std::function<void(uint64_t frame)> probe);

  // The ScoreMailbox in the launcher's area: "SC" and four scores, or false.
  bool mailbox_written();
  uint32_t mailbox_score(int player);

  std::string console;

 private:
  std::multimap<uint64_t, uint8_t> keys_;
  std::vector<std::function<void(uint64_t)>> every_;
  uint64_t limit_ = 0;
};

}  // namespace table1::test
