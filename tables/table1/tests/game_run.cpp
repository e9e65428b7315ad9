/*
 * Runs table1's program from its entry inside a test machine, as the launcher would start it. The
 * constructor sends DOS console output into `console`, loads the launcher tail as the command tail
 * and answers calls at the music driver's far entry. It also installs a frame observer that, on
 * each displayed frame, queues the scheduled key codes, calls every probe and throws FrameLimit
 * once the frame number reaches the limit run() set. The mailbox readers peek the launcher area
 * that the tail points at.
 */
#include "tables/table1/tests/game_run.h"

#include "engine/command_tail.h"
#include "engine/start_up.h"
#include "platform/dos.h"
#include "platform/keyboard.h"
#include "tables/table1/program/table1_data_view.h"

namespace table1::test {
namespace {

// An empty type, so run() can tell reaching the frame limit apart from a program exit.
struct FrameLimit {};

}  // namespace

std::string launcher_tail(char players, char balls, char flags) {
  // Every character starts as '-', so positions the code below doesn't set stay filled. `at`
  // indexes the string by PSP offset by subtracting kFirst.
  std::string t(size_t(engine::tail::kTailChars), '-');
  const auto at = [&t](uint16_t psp_offset) -> char& { return t[psp_offset - engine::tail::kFirst]; };
  at(engine::tail::kFirst) = ' ';
  at(engine::tail::kPlayers) = players;
  // The tail carries the same far addresses that the constructor registers and the mailbox readers
  // peek.
  engine::tail::encode_far(kDriverEntry, &at(engine::tail::kDriverEntry));
  engine::tail::encode_far(kLauncherArea, &at(engine::tail::kLauncherArea));
  at(engine::tail::kFormat) = engine::tail::kFormatMarker;
  at(engine::tail::kBalls) = balls;
  at(engine::tail::kAngle) = '1';
  at(engine::tail::kFlags) = flags;
  return t;
}

GameRun::GameRun(const std::string& tail) : Table1Machine(table1_data_view()) {
  m.dos().set_console([this](std::string_view s) { console += s; });
  m.dos().load_program(tail);
  // Only a call with BX 3 and DL 1 gets AL set to 1; any other call leaves the registers as they
  // were.
  m.register_far(kDriverEntry, [](pc::Regs& r) {
    if (r.bx == 3 && r.dl() == 1) r.set_al(1);
  });
  m.add_frame_observer([this](pc::Machine&, const pc::Frame& f) {
    for (auto [it, end] = keys_.equal_range(f.number); it != end; ++it) m.keyboard().enqueue(it->second);
    for (auto& probe : every_) probe(f.number);
    // This check comes after the keys and probes, so the frame at the limit still gets its input
    // and its probe calls.
    if (f.number >= limit_) throw FrameLimit{};
  });
}

int GameRun::run(uint64_t frames) {
  // The limit is relative to frames already shown: with 1000 shown, run(500) stops at frame 1500.
  limit_ = m.frames_displayed() + frames;
  try {
    engine::table_main(e);
  } catch (const pc::ProgramExit& exit) {
    return exit.code;
  } catch (const FrameLimit&) {
    return -1;
  }
  return -2;
}

void GameRun::tap(uint64_t frame, uint8_t code) {
  keys_.emplace(frame, code);
  // The release (bit 7 set) is queued one frame later, so a tap holds the key down for exactly one
  // frame.
  keys_.emplace(frame + 1, uint8_t(code | 0x80));
}

void GameRun::hold(uint64_t from, uint64_t to, uint8_t code) {
  keys_.emplace(from, code);
  keys_.emplace(to, uint8_t(code | 0x80));
}

void GameRun::every_frame(std::function<void(uint64_t)> probe) { every_.push_back(std::move(probe)); }

bool GameRun::mailbox_written() {
  return m.peek(kLauncherArea.seg, kLauncherArea.off) == 'S' &&
         m.peek(kLauncherArea.seg, uint16_t(kLauncherArea.off + 1)) == 'C';
}

uint32_t GameRun::mailbox_score(int player) {
  uint32_t v = 0;
  // The four bytes per player follow the two "SC" characters, lowest byte first. i counts down, so
  // byte 3 ends up most significant. Player 1 reads offsets 2 to 5, and player 2 reads offsets 6
  // to 9.
  for (int i = 3; i >= 0; --i)
    v = v << 8 | m.peek(kLauncherArea.seg, uint16_t(kLauncherArea.off + 2 + 4 * (player - 1) + i));
  return v;
}

}  // namespace table1::test
