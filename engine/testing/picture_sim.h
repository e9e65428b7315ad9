// Runs one ball over a table's real picture with the engine's physics substep, frame by frame
// as the main loop does (gravity, trigger scan through the table's colour bands, three
// substeps). Where a switch moves a ball the table's dispatch callback moves it, as its
// handlers would; scores, lamps and modes are no business of these runs.
#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/launch.h"
#include "engine/physics/physics_table.h"
#include "engine/state.h"
#include "flipper_shape_data.h"

namespace engine::test {

struct Point {
  int x = 0;
  int y = 0;
};

// A named rectangle of the picture (inclusive bounds; kOpen: no bound on that side).
constexpr int kOpen = 1 << 20;
struct Place {
  const char* name;
  int x0, y0, x1, y1;
  bool contains(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

// The plunger lane and the flippers' zone as the physics rows of every table so far have them.
constexpr Place kPlungerLane{"plunger lane", 290, 340, kOpen, kOpen};
constexpr Place kFlipperZone{"flippers", 72, 338, 210, kOpen};

class PictureSim;

// What one table brings to the runs.
struct SimTable {
  std::span<const uint8_t> picture;
  PhysicsTable physics;  // the table's physics rows
  // The flipper shapes every table shares.
  std::span<const uint16_t* const> left_flipper_shapes = flipper_shapes::left_flipper_shapes;
  std::span<const uint16_t* const> right_flipper_shapes = flipper_shapes::right_flipper_shapes;
  // Flipper art, cleared from the collision copy as start-up does.
  ColourRange flipper_art{211, 230};
  // The first colour the trigger scan dispatches, on the table level and on the ramp.
  std::array<uint8_t, 2> first_trigger = {198, 195};
  int last_scanned_row = 398;
  // Where the plunger holds the ball (no sideways motion; a ball at rest there waits for the
  // plunger), and where the ball has come down to the flippers.
  Place plunger_lane = kPlungerLane;
  Place flippers = kFlipperZone;
  // A trigger colour met by the scan (cooldown 0): the table's handlers' moves. Returns
  // whether a handler took the colour (it counts as dispatched).
  std::function<bool(PictureSim&, uint8_t colour)> dispatch;
  // A kicker met by the substep.
  std::function<void(PictureSim&, uint32_t picture_offset)> kicker;
  // The table's own flipper step, bounce and flipper kick factors (empty: the engine's), as
  // the table program puts them into its physics rows: an upper flipper moves and kicks here
  // as it does in play.
  FlipperHook move_flippers;
  BounceHook bounce_ball;
  KickFactorHook flipper_kick_factors;
};

// How a run of one ball ended.
enum class Outcome {
  kFlippers,  // came down to the flippers
  kDrained,   // left the table at the bottom
  kPlunger,   // came to rest in the plunger lane, where the plunger fires it again
  kStuck,     // did not move for a second outside a hole
  kTimeout,
};

const char* outcome_name(Outcome outcome);

// Back in play: the ball came down to the flippers or drained.
constexpr bool in_play(Outcome end) {
  return end == Outcome::kFlippers || end == Outcome::kDrained;
}

// The harness names a table's sim and its tests use unqualified, taken in with
// `using namespace engine::test::sim_names;`.
namespace sim_names {
using engine::test::Outcome;
using engine::test::outcome_name;
using engine::test::Point;
}  // namespace sim_names

class PictureSim {
 public:
  explicit PictureSim(SimTable table);
  virtual ~PictureSim() = default;  // the shot harness owns tables' sims through this base
  PictureSim(const PictureSim&) = delete;
  PictureSim& operator=(const PictureSim&) = delete;

  void place(int x, int y, int vx, int vy, int level = 0);
  // What a plunger pulled this far does to a ball resting in the lane.
  void plunge(int pull);
  void set_flippers(bool left, bool right);
  void set_trigger_cooldown(uint8_t frames) { g_.trigger_cooldown = frames; }

  // One main-loop frame for ball slot 0.
  void frame();
  // Frames until the ball reaches the flippers, drains, rests in the plunger lane or sticks.
  Outcome run(int max_frames);

  // For the dispatch callback: the state the handlers see (cur_x ... of the ball), and the move
  // of a ball by a rule.
  GameState& g() { return g_; }
  void move_to(int x, int y, int vx, int vy);
  // Records a named place the ball reached (a hole that shares its colour with another).
  void mark(const std::string& name) { marked_.insert(name); }

  const BallState& balls() const { return g_.balls; }
  const std::vector<Point>& trail() const { return trail_; }
  // Trigger colours dispatched so far; named places marked so far.
  bool dispatched(uint8_t colour) const { return dispatched_[colour]; }
  bool marked(const std::string& name) const { return marked_.contains(name); }
  const std::set<std::string>& marks() const { return marked_; }
  int frames_run() const { return frames_; }

 private:
  void set_motion(int x, int y, int vx, int vy);
  void scan_triggers();

  SimTable table_;
  std::vector<uint8_t> picture_;
  GameState g_;
  PhysicsTable physics_;
  std::array<bool, 256> dispatched_{};
  std::set<std::string> marked_;
  std::vector<Point> trail_;
  int frames_ = 0;
};

// A ball at rest at `rest` in the plunger lane, plunged with `pull` as the main loop releases
// it.
void plunge_from(PictureSim& sim, Point rest, int pull);

// A ball a rule puts somewhere: where, its speed, and the trigger cooldown its handler sets.
struct PutBall {
  const char* name;
  int x, y, vx, vy, cooldown;
};
// `put`'s ball on `sim`, run for a minute.
Outcome run_put(PictureSim& sim, const PutBall& put);

// A place as the runs' messages write it: "(x, y)".
std::string to_string(Point p);
// Where slot 0's ball is.
std::string where(const PictureSim& sim);

// Whether a ball at `at` fits: no `wall` colour under its 15 x 14 pixels.
bool ball_fits(std::span<const uint8_t> picture, const std::function<bool(uint8_t)>& wall,
               Point at);

// The places of a grid, row by row from `first` to `last` `step` pixels apart, where a ball fits
// on the table level: no colour of `walls` under its 15 x 14 pixels.
std::vector<Point> drop_grid(std::span<const uint8_t> picture, ColourRange walls, Point first,
                             Point last, int step);

// Tilted balls dropped still at `places`, each run for a minute on a sim `make()` gives, at each
// of the three table angles (gravity one less, as made, one more): where one neither drained nor
// (only where `to_plunger` allows it) came to rest on the plunger.
struct TiltedDrops {
  int dropped = 0;
  std::string faults;  // one line for each ball that stayed
};
template <class Make>
TiltedDrops drop_tilted(std::span<const Point> places, Make make,
                        const std::function<bool(Point)>& to_plunger) {
  TiltedDrops r;
  for (const Point p : places) {
    ++r.dropped;
    for (int angle = 0; angle <= 2; ++angle) {
      const auto drop = [&](auto& sim, Point at) {
        apply_table_angle(sim.g(), angle);
        sim.place(at.x, at.y, 0, 0);
        return sim.run(3600);
      };
      const auto drains_from = [&](Point at) {
        auto other = make();
        return drop(other, at) == Outcome::kDrained;
      };
      auto sim = make();
      const Outcome end = drop(sim, p);
      if (end == Outcome::kDrained || (end == Outcome::kPlunger && to_plunger(p))) continue;
      // Set down still right over the one top point of a wall, a ball balances there; if it
      // drains when set down a pixel to either side, no wall drew it in.
      const Point rest{sim.balls().ball_x[0], sim.balls().ball_y[0]};
      if (end == Outcome::kStuck && std::abs(rest.x - p.x) <= 1 && std::abs(rest.y - p.y) <= 1 &&
          drains_from({rest.x - 1, rest.y}) && drains_from({rest.x + 1, rest.y}))
        continue;
      r.faults += "angle " + std::to_string(angle) + ", dropped at (" + std::to_string(p.x) + ", " +
                  std::to_string(p.y) + "): " + outcome_name(end) + " at (" +
                  std::to_string(rest.x) + ", " + std::to_string(rest.y) + ")\n";
    }
  }
  return r;
}

// A table's sim whose handlers, Sim's dispatch(colour) and kicker_hit(), run while handlers_run.
// Tilted, none runs, the kickers only bounce and the flippers are dead, as the rules leave a
// tilted ball: it runs until it drains.
template <class Sim>
class TiltableSim : public PictureSim {
 public:
  bool handlers_run;

 protected:
  TiltableSim(SimTable table, bool tilted)
      : PictureSim(hooked(std::move(table), tilted)), handlers_run(!tilted) {}

 private:
  static SimTable hooked(SimTable t, bool tilted) {
    t.dispatch = [](PictureSim& sim, uint8_t colour) {
      Sim& s = static_cast<Sim&>(sim);
      return s.handlers_run && s.dispatch(colour);
    };
    t.kicker = [](PictureSim& sim, uint32_t) {
      Sim& s = static_cast<Sim&>(sim);
      if (s.handlers_run) s.kicker_hit();
    };
    if (tilted) t.flippers = {"no flippers", 0, 0, -1, -1};
    return t;
  }
};

}  // namespace engine::test
