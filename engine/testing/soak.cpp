/*
 * Plays demo games on one thread per variant, each calling `play_demo` until the variant has
 * covered `variant_frames` or a game exits with a failing code. Each run's playfield event table
 * is swapped for one that counts the colour, then calls the table's own handler. Kicker hits are
 * counted through a wrapped hook in the same way. A per-frame observer counts how long each
 * watched ball stays still outside the plunger lane. `soak` merges the variants into a
 * `SoakReport`, and `expect_clean_soak` turns that report into test failures and a summary line.
 */
#include "engine/testing/soak.h"

#include <gtest/gtest.h>

#include <iostream>
#include <thread>
#include <utility>

#include "engine/effects_table.h"

namespace engine::test {
namespace {

// The table's own events, and the counts of this thread's games.
thread_local const PlayfieldEventTable* table_events = nullptr;
// Thread-local, so each variant thread counts into its own `Variant::hits` without locking; each
// thread sets it before its first game.
thread_local ColourHits* colour_hits = nullptr;

// Relies on `play_demo` having saved the table's own events in `table_events`, indexed from
// `kFirstEventColour`.
void count_and_dispatch(Engine& e, uint8_t colour) {
  ++(*colour_hits)[colour];
  (*table_events)[size_t(colour - kFirstEventColour)](e, colour);
}

// Each entry is the same function, since the colour is passed to it, so the table can be built at
// compile time.
constexpr PlayfieldEventTable counting_events() {
  PlayfieldEventTable t{};
  t.fill(count_and_dispatch);
  return t;
}
constexpr PlayfieldEventTable kCountingEvents = counting_events();

struct Variant {
  uint64_t frames = 0;
  int games = 0;
  std::vector<std::string> stuck;
  std::vector<int> exit_codes;
  ColourHits hits{};
};

// One demo game, or the rest of the variant's time.
void play_demo(const SoakSetup& setup, Variant& variant, char angle, char flags) {
  const std::unique_ptr<ProgramRun> run =
      setup.make_run(Tail{.players = 'D', .balls = setup.balls, .angle = angle, .flags = flags});
  TableProfile& profile = run->table_profile();
  // The table's own events and kicker hook are kept before being replaced, so the counting
  // wrappers can still run the real rules.
  table_events = profile.effects.playfield_events;
  profile.effects.playfield_events = &kCountingEvents;
  auto kicker = profile.physics.on_kicker_hit;
  profile.physics.on_kicker_hit = [kicker](PhysicsState& g, uint32_t at, int probe, int slot) {
    // A kicker hit counts the picture colour under the hit position.
    ++(*colour_hits)[g.picture[at]];
    kicker(g, at, probe, slot);
  };
  const GameState& g = run->engine().g;
  std::array<int, 3> still{};
  std::array<std::pair<int16_t, int16_t>, 3> last{};
  run->every_frame([&](uint64_t frame) {
    // Frames the game holds neither add to nor reset the stillness counts.
    if (g.waiting_for_frame) return;  // a message, bonus or animation holds the game
    const BallState& b = g.balls;
    for (size_t s = 0; s < size_t(setup.watched_slots); ++s) {
      const std::pair<int16_t, int16_t> at{b.ball_x[s], b.ball_y[s]};
      // The count resets when the ball moves, leaves play or rests in the plunger lane; a ball
      // still at one point for 60 frames is reported once, on the frame the count reaches
      // `stuck_frames`.
      still[s] =
          b.ball_active[s] && at == last[s] && !setup.plunger_lane.contains(at.first, at.second)
              ? still[s] + 1
              : 0;
      last[s] = at;
      if (still[s] == setup.stuck_frames) {
        variant.stuck.push_back("angle " + std::string(1, angle) + " flags " + flags + ": slot " +
                                std::to_string(s) + " at (" + std::to_string(at.first) + "," +
                                std::to_string(at.second) + ") in frame " + std::to_string(frame));
      }
    }
  });
  const uint64_t left = setup.variant_frames - variant.frames;
  const int code = run->run(left);
  // Codes 0 and -1 are not failures; -1 counts as playing all the remaining frames, which ends the
  // variant's loop.
  if (code != 0 && code != -1) variant.exit_codes.push_back(code);
  variant.frames += code == -1 ? left : run->machine().frames_displayed();
  ++variant.games;
}

}  // namespace

SoakReport soak(const SoakSetup& setup) {
  std::vector<Variant> variants(size_t(setup.variants));
  std::vector<std::thread> threads;
  for (int v = 0; v < setup.variants; ++v) {
    threads.emplace_back([v, &setup, &variant = variants[size_t(v)]] {
      colour_hits = &variant.hits;
      // Angles cycle '0', '1', '2', and the flags change after the first three, so six variants
      // cover each angle with each flag.
      const char angle = char('0' + v % 3);
      const char flags = v < 3 ? '1' : '5';  // sound effects; then also no timer
      while (variant.frames < setup.variant_frames && variant.exit_codes.empty())
        play_demo(setup, variant, angle, flags);
    });
  }
  // All threads must finish before the variants are read.
  for (std::thread& t : threads) t.join();

  SoakReport report;
  for (const Variant& variant : variants) {
    report.games += variant.games;
    report.frames.push_back(variant.frames);
    report.stuck.insert(report.stuck.end(), variant.stuck.begin(), variant.stuck.end());
    report.exit_codes.insert(report.exit_codes.end(), variant.exit_codes.begin(),
                             variant.exit_codes.end());
    for (size_t c = 0; c < report.hits.size(); ++c) report.hits[c] += variant.hits[c];
  }
  return report;
}

void expect_clean_soak(const SoakSetup& setup, const SoakReport& report) {
  // Each variant must have played exactly its frame budget, no more and no less.
  for (const uint64_t frames : report.frames) EXPECT_EQ(frames, setup.variant_frames);
  EXPECT_TRUE(report.exit_codes.empty())
      << "a demo ended with exit code " << report.exit_codes.front();
  for (const std::string& where : report.stuck) ADD_FAILURE() << "stuck ball: " << where;
  int met = 0;
  std::string missed;
  // A rule colour counts as met if any variant hit it at least once.
  for (const uint8_t c : setup.rule_colours) {
    if (report.hits[c]) {
      ++met;
    } else {
      missed += " " + std::to_string(c);
    }
  }
  const int colours = int(setup.rule_colours.size());
  std::cout << "demo games: " << report.games << "; " << setup.table
            << "'s rule colours met: " << met << " of " << colours << " (" << 100 * met / colours
            << "%); never:" << (missed.empty() ? " none" : missed) << "\n";
  ::testing::Test::RecordProperty("rule_colours_met", met);
}

}  // namespace engine::test
