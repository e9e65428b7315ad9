// Thirty simulated minutes of the demo autopilot on the real table: no crash, no ball that stays
// stuck; reports how many of table1's trigger and kicker colours the balls met.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <iostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/command_tail.h"
#include "engine/effects_table.h"
#include "tables/table1/event_table.h"
#include "tables/table1/tests/game_run.h"

namespace table1::test {
namespace {

// Demo games are the same every time with the same command tail: the soak plays six kinds of
// them side by side, each for five simulated minutes: the three table angles, with the timer
// running the physics and without it.
constexpr int kVariants = 6;
constexpr uint64_t kVariantFrames = 5 * 60 * 60;
constexpr int kStuckFrames = 60;  // a second without moving

// The colours with a rule of table1: its handlers' and its kickers'.
constexpr uint8_t kRuleColours[] = {199, 200, 201, 202, 203, 208, 209, 210, 240, 241, 242,
                                    243, 244, 245, 246, 247, 248, 249, 251, 253, 254};

using ColourHits = std::array<uint64_t, 256>;
thread_local ColourHits colour_hits{};

void count_and_dispatch(engine::Engine& e, uint8_t colour) {
  ++colour_hits[colour];
  playfield_events()[size_t(colour - engine::kFirstEventColour)](e, colour);
}

constexpr engine::PlayfieldEventTable counting_events() {
  engine::PlayfieldEventTable t{};
  t.fill(count_and_dispatch);
  return t;
}
constexpr engine::PlayfieldEventTable kCountingEvents = counting_events();

bool in_plunger_lane(int16_t x, int16_t y) { return x >= 290 && y >= 340; }

struct Soak {
  uint64_t frames = 0;
  int games = 0;
  std::vector<std::string> stuck;  // where and when
  std::vector<int> exit_codes;     // of games that did not end at game over or the limit
  ColourHits hits{};
};

// One demo game, or the rest of the variant's time.
void play_demo(Soak& soak, char angle, char flags) {
  std::string tail = launcher_tail('D', '5', flags);
  tail[engine::tail::kAngle - engine::tail::kFirst] = angle;
  GameRun run(tail);
  run.profile.effects.playfield_events = &kCountingEvents;
  auto kicker = run.profile.physics.on_kicker_hit;
  run.profile.physics.on_kicker_hit = [kicker](engine::GameState& g, uint32_t at, int probe, int slot) {
    ++colour_hits[g.picture[at]];
    kicker(g, at, probe, slot);
  };
  std::array<int, 3> still{};
  std::array<std::pair<int16_t, int16_t>, 3> last{};
  run.every_frame([&](uint64_t frame) {
    if (run.g.waiting_for_frame) return;  // a message, bonus or animation holds the game
    const engine::BallState& b = run.g.balls;
    for (size_t s = 0; s < 3; ++s) {
      const std::pair<int16_t, int16_t> at{b.ball_x[s], b.ball_y[s]};
      still[s] = b.ball_active[s] && at == last[s] && !in_plunger_lane(at.first, at.second) ? still[s] + 1 : 0;
      last[s] = at;
      if (still[s] == kStuckFrames) {
        soak.stuck.push_back("angle " + std::string(1, angle) + " flags " + flags + ": slot " +
                             std::to_string(s) + " at (" + std::to_string(at.first) + "," +
                             std::to_string(at.second) + ") in frame " + std::to_string(frame));
      }
    }
  });
  const uint64_t left = kVariantFrames - soak.frames;
  const int code = run.run(left);
  if (code != 0 && code != -1) soak.exit_codes.push_back(code);
  soak.frames += code == -1 ? left : run.m.frames_displayed();
  ++soak.games;
}

TEST(Table1Soak, ThirtyMinutesOfDemoPlayWithoutAStuckBall) {
  std::array<Soak, kVariants> soaks;
  std::vector<std::thread> threads;
  for (int v = 0; v < kVariants; ++v) {
    threads.emplace_back([v, &soak = soaks[size_t(v)]] {
      const char angle = char('0' + v % 3);
      const char flags = v < 3 ? '1' : '5';  // sound effects; then also no timer
      while (soak.frames < kVariantFrames && soak.exit_codes.empty()) play_demo(soak, angle, flags);
      soak.hits = colour_hits;
    });
  }
  for (std::thread& t : threads) t.join();

  int games = 0;
  ColourHits hits{};
  for (const Soak& soak : soaks) {
    EXPECT_EQ(soak.frames, kVariantFrames);
    EXPECT_TRUE(soak.exit_codes.empty()) << "a demo ended with exit code " << soak.exit_codes.front();
    for (const std::string& where : soak.stuck) ADD_FAILURE() << "stuck ball: " << where;
    games += soak.games;
    for (size_t c = 0; c < hits.size(); ++c) hits[c] += soak.hits[c];
  }
  int met = 0;
  std::string missed;
  for (uint8_t c : kRuleColours) {
    if (hits[c]) {
      ++met;
    } else {
      missed += " " + std::to_string(c);
    }
  }
  std::cout << "demo games: " << games << "; table1's rule colours met: " << met << " of "
            << std::size(kRuleColours) << " (" << 100 * met / int(std::size(kRuleColours))
            << "%); never:" << (missed.empty() ? " none" : missed) << "\n";
  testing::Test::RecordProperty("rule_colours_met", met);
}

}  // namespace
}  // namespace table1::test
