/*
 * Runs a table program in this process on an emulated machine. The constructor loads the command
 * tail and hooks the console, a recording music driver and a frame observer. run or run_routine
 * then call into the program until it exits, or until the observer throws at the frame limit. Keys
 * and probes scheduled by displayed frame fire from on_frame.
 */
#include "engine/testing/program_run.h"

#include "engine/command_tail.h"
#include "engine/start_up.h"
#include "platform/dos.h"
#include "platform/keyboard.h"

namespace engine::test {
namespace {

// Thrown from the frame observer to unwind the running program at the limit; run_routine catches
// it.
struct FrameLimit {};

}  // namespace

std::string Tail::text() const {
  // Starts from spaces and writes each field at its PSP offset; at maps an offset to an index by
  // subtracting tail::kFirst.
  std::string t(size_t(tail::kTailChars), ' ');
  const auto at = [&t](uint16_t psp_offset) -> char& { return t[psp_offset - tail::kFirst]; };
  tail::encode_far(driver, &at(tail::kDriverEntry));
  tail::encode_far(area, &at(tail::kLauncherArea));
  at(tail::kFormat) = format_marker ? tail::kFormatMarker : ' ';
  at(tail::kPlayers) = players;
  if (alternate_marker) {
    at(tail::kAlternate) = tail::kAlternateMarker[0];
    at(tail::kAlternate + 1) = tail::kAlternateMarker[1];
  }
  at(tail::kBalls) = balls;
  at(tail::kAngle) = angle;
  at(tail::kFlags) = flags;
  return t;
}

ProgramRun::ProgramRun(pc::Machine& m, Engine& e, TableProfile& profile, const std::string& tail)
    : machine_(m), engine_(e), profile_(profile) {
  m.dos().set_console([this](std::string_view s) { console += s; });
  m.dos().load_program(tail);
  m.register_far(kDriverEntry, [this](pc::Regs& r) {
    MusicDriverCall call{r.bx, r.dl(), r.al(), r.cl(), r.di, machine_.interrupts_enabled()};
    // Group 3, function 1 answers a fresh handle in AL, counting up from next_handle, and the
    // recorded call keeps that answer instead of the input.
    if (r.bx == 3 && r.dl() == 1) {
      r.set_al(next_handle++);
      call.al = r.al();
    }
    driver_calls.push_back(call);
  });
  m.add_frame_observer([this](pc::Machine&, const pc::Frame& f) { on_frame(f.number); });
}

void ProgramRun::on_frame(uint64_t frame) {
  for (auto [it, end] = keys_.equal_range(frame); it != end; ++it)
    machine_.keyboard().enqueue(it->second);
  for (auto [it, end] = probes_.equal_range(frame); it != end; ++it) it->second();
  for (auto& probe : every_) probe(frame);
  // This frame's keys and probes run before the limit check, so the probes of the limit frame
  // still fire.
  if (frame >= limit_) throw FrameLimit{};
}

int ProgramRun::run_routine(uint64_t frames, const std::function<void()>& fn) {
  // The limit counts from the frames already displayed, so each run gets its full allowance.
  limit_ = machine_.frames_displayed() + frames;
  try {
    fn();
  } catch (const pc::ProgramExit& exit) {
    return exit.code;
  } catch (const FrameLimit&) {
    return -1;
  }
  return -2;  // the routine came back
}

int ProgramRun::run(uint64_t frames) {
  return run_routine(frames, [this] { table_main(engine_); });
}

void ProgramRun::key_at(uint64_t frame, uint8_t code) { keys_.emplace(frame, code); }

void ProgramRun::tap(uint64_t frame, uint8_t code, uint64_t hold) {
  key_at(frame, code);
  // The break code is the make code with bit 7 set: 0x1E pressed is released as 0x9E, hold frames
  // later.
  key_at(frame + hold, uint8_t(code | 0x80));
}

void ProgramRun::hold(uint64_t from, uint64_t to, uint8_t code) {
  key_at(from, code);
  key_at(to, uint8_t(code | 0x80));
}

void ProgramRun::at_frame(uint64_t frame, std::function<void()> probe) {
  probes_.emplace(frame, std::move(probe));
}

void ProgramRun::every_frame(std::function<void(uint64_t)> probe) {
  every_.push_back(std::move(probe));
}

bool ProgramRun::mailbox_written() {
  return machine_.peek(kLauncherArea.seg, kLauncherArea.off) == 'S' &&
         machine_.peek(kLauncherArea.seg, uint16_t(kLauncherArea.off + 1)) == 'C';
}

uint32_t ProgramRun::mailbox_score(int player) {
  uint32_t v = 0;
  // Each player owns four bytes after "SC", starting at offset 2 for player 1 and offset 6 for
  // player 2. The highest byte is read first, so the bytes form a little-endian score.
  for (int i = 3; i >= 0; --i)
    v = v << 8 |
        machine_.peek(kLauncherArea.seg, uint16_t(kLauncherArea.off + 2 + 4 * (player - 1) + i));
  return v;
}

}  // namespace engine::test
