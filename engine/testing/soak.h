// Long demo play on a table: demo games are the same every time with the same command tail,
// so the soak plays several kinds side by side (the three table angles, with the timer running
// the physics and without it), each for a stretch of simulated time. It reports the table's
// rule colours the balls met and every ball that stayed stuck.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/testing/picture_sim.h"
#include "engine/testing/program_run.h"
#include "engine/testing/real_table_run.h"

namespace engine::test {

struct SoakSetup {
  std::string table;                      // its name in the report
  std::span<const uint8_t> rule_colours;  // the colours with a rule: handlers' and kickers'
  Place plunger_lane = kPlungerLane;      // a ball at rest there waits for the plunger
  std::function<std::unique_ptr<ProgramRun>(const Tail&)> make_run;
  int variants = 6;
  uint64_t variant_frames = 5 * 60 * 60;
  int stuck_frames = 60;  // a second without moving
  int watched_slots = 3;  // slots 0 to 2 or fewer: balls in play, not a captive ball
  char balls = '5';
};

using ColourHits = std::array<uint64_t, 256>;

struct SoakReport {
  int games = 0;
  std::vector<uint64_t> frames;    // per variant
  std::vector<std::string> stuck;  // where and when
  std::vector<int> exit_codes;     // of games that did not end at game over or the limit
  ColourHits hits{};
};

SoakReport soak(const SoakSetup& setup);

// The checks every table's soak makes (each variant played its time, no failing exit, no
// stuck ball), and the line and test property of the rule colours met.
void expect_clean_soak(const SoakSetup& setup, const SoakReport& report);

// A table's soak, its program run on its rules, data and profile: played, then checked as above.
template <class Rules, auto data_view, auto make_profile>
void soak_table(SoakSetup setup) {
  setup.make_run = make_run<RealTableRun<Rules, data_view, make_profile>>;
  expect_clean_soak(setup, soak(setup));
}

}  // namespace engine::test
