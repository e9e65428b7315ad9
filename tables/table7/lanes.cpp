/*
 * Runs table7's lane and target rules, which feed one another through the player block. Completing
 * the four top lanes lights the ladder target or the poison target, alternating. The ladder target
 * arms the right ghost lane and climbs a ladder of three steps, which the right lane then
 * collects; the left lane collects its own armed award. An unarmed ghost lane awards a GHOST
 * letter if it holds the lit one, and otherwise lights the letter at the opposite lane.
 * change_lanes rotates the top-lane flags on a new flipper press.
 */
#include "tables/table7/lanes.h"

#include <algorithm>

#include "engine/lane_change.h"
#include "engine/player_block.h"
#include "engine/score_display.h"
#include "engine/state.h"
#include "table7_data.h"
#include "tables/table7/awards.h"
#include "tables/table7/player_state.h"

namespace table7 {
namespace {

constexpr uint8_t kFirstTopLaneColour = 0xCB;
constexpr uint8_t kTopLadderStep = 3;
constexpr int kLetters = 5;
constexpr uint32_t kJackpotRaise = 10'000'000;
constexpr uint32_t kSlimeAward = 10'000'000;
constexpr uint32_t kGhostMillionsStep = 5'000'000;
constexpr uint32_t kGhostPathPoints = 5'000'000;
constexpr uint32_t kLetterAward = 60'000;
constexpr uint32_t kWordAwardStep = 1'000'000;

// The lamps follow the flags, so after a reset or rotation they are redrawn from r.top_lane_flags.
void show_top_lanes(GameState& g, const Table7Rules& r) {
  for (int k = 1; k <= kTopLanes; ++k)
    set_lamp(g, table7_data::kTopLaneLampBelow + k, r.top_lane_flags[k - 1]);
}

// A completed set lights the poison target and the ladder target in turn.
void light_next_target(GameState& g, Player p) {
  // The lit flags are set from alternate_lamps' result, so one of the two targets is marked lit
  // and the other is not.
  const bool poison = alternate_lamps(g, p.top_lane_toggle(), table7_data::kLadderTargetLamp,
                                      table7_data::kPoisonTargetLamp);
  p.ladder_target_lit() = poison ? 0 : 1;
  p.poison_target_lit() = poison ? 1 : 0;
}

void collect_ladder_step(Engine& e, Player p) {
  GameState& g = e.g;
  // ladder_step is left as it is. The ladder target that rearms the lane also raises the step, and
  // once at 3 it stays there, so later collects repeat ghost millions.
  switch (p.ladder_step()) {
    case 1:
      p.right_lane_armed() = 0;
      set_lamp(g, table7_data::kLadderStep1Lamp, kOff);
      say(e, "10 MILLION ADDED TO JACKPOT", style::kRise);
      // Step 1 pays no points: it raises the jackpot by 10,000,000 and shows the new jackpot value
      // on the score display.
      p.jackpot_value() += kJackpotRaise;
      engine::update_score_display(e, p.jackpot_value());
      break;
    case 2:
      say(e, "SLIME - 10 MILLION", style::kSlideRight);
      award(e, kSlimeAward);
      set_lamp(g, table7_data::kLadderStep2Lamp, kOff);
      p.right_lane_armed() = 0;
      p.jackpot_parts() = uint16_t(p.jackpot_parts() | kSlimePart);
      break;
    case 3: {
      uint16_t& count = rules(e).ghost_millions_count;
      ++count;
      // Each ghost millions collect pays 5,000,000 times the number collected so far: 5M, then
      // 10M, then 15M.
      award(e, kGhostMillionsStep * count);
      say(e, "GHOST MILLIONS", style::kRise);
      set_lamp(g, table7_data::kLadderStep3Lamp, kOff);
      p.right_lane_armed() = 0;
      break;
    }
    // Any other step only sets the cooldown and leaves the lane armed.
    default: break;
  }
  g.trigger_cooldown = kCooldown;
}

void collect_left_lane_award(Engine& e, Player p) {
  GameState& g = e.g;
  // Any other left-lane award value pays nothing; only the cooldown is set and the lane stays
  // armed.
  if (p.left_lane_award() == kJackpotAward) {
    say(e, "JACKPOT!!!", style::kBreakUp, engine::kFontLarge);
    award(e, p.jackpot_value());
    p.left_lane_armed() = 0;
    set_lamp(g, table7_data::kJackpotLamp, kOff);
  } else if (p.left_lane_award() == kRightGhostPathAward) {
    p.left_lane_armed() = 0;
    set_lamp(g, table7_data::kRightGhostPathLamp, kOff);
    say(e, "RIGHT GHOST = MILLION POINTS", style::kRise);
    award(e, kGhostPathPoints);
  }
  g.trigger_cooldown = kCooldown;
}

void award_ghost_letter(Engine& e, Player p) {
  GameState& g = e.g;
  // Both lanes' letter flags are cleared, so neither lane holds a lit letter after an award.
  p.letter_at_right() = 0;
  sound(g, table7_data::kLetterSound);
  p.letter_at_left() = 0;
  set_lamp(g, table7_data::kFirstLetterLamp + p.letter_index(), kOn);
  // The letter index 0-4 counts letters. The fifth letter wraps it to 0, clears the five lamps and
  // pays 1,000,000 times the number of completed words; any other letter pays 60,000. Either way,
  // the lamp at the new index then pulses.
  if (++p.letter_index() == kLetters) {
    p.letter_index() = 0;
    for (int i = 0; i < kLetters; ++i) set_lamp(g, table7_data::kFirstLetterLamp + i, kOff);
    ++p.ghost_completions();
    engine::add_to_score(g, kWordAwardStep * p.ghost_completions());
    say(e, "GHOST BONUS", style::kSlideLeft);
  } else {
    engine::add_to_score(g, kLetterAward);
    say(e, "SPELL  G H O S T", style::kSlideLeft);
  }
  set_lamp(g, table7_data::kFirstLetterLamp + p.letter_index(), kPulse);
  g.trigger_cooldown = kCooldown;
  show_score(e);
  // Each letter also adds one to the ghost bonus count that is paid at the end of the ball.
  count_ghost_bonus(g);
}

// A ghost lane: its armed award first, else its lit letter, else it lights the other lane's.
void ghost_lane(Engine& e, uint8_t armed, void (*collect)(Engine&, Player), uint8_t letter_here,
                uint8_t& letter_there, const char* lights, uint8_t effect) {
  // armed and letter_here arrive as values, while letter_there is bound to the other lane's flag,
  // so setting it lights the letter over there.
  Player p(e.g);
  if (armed != 0) {
    collect(e, p);
  } else if (letter_here == 1) {
    award_ghost_letter(e, p);
  } else {
    letter_there = 1;
    say(e, lights, effect);
    e.g.trigger_cooldown = kCooldown;
  }
}

// A hit on a lit target puts its lamp out; false when it was not lit.
bool take_lit_target(GameState& g, engine::Word lit, int lamp) {
  // The cooldown is set even when the target was unlit.
  g.trigger_cooldown = kCooldown;
  if (lit == 0) return false;
  set_lamp(g, lamp, kOff);
  lit = 0;
  return true;
}

}  // namespace

void on_top_lane(Engine& e, uint8_t colour) {
  GameState& g = e.g;
  Table7Rules& r = rules(e);
  // Colours 0xCB-0xCE give lanes 1-4.
  const int k = colour - kFirstTopLaneColour + 1;
  // The lamp is relit on every pass. A lane that was already lit only sets the short cooldown and
  // returns.
  set_lamp(g, table7_data::kTopLaneLampBelow + k, kLaneLit);
  g.trigger_cooldown = kShortCooldown;
  uint8_t& flag = r.top_lane_flags[size_t(k - 1)];
  if (flag == kLaneLit) return;
  sound(g, table7_data::kTopLaneSound);
  flag = kLaneLit;
  g.trigger_cooldown = kCooldown;
  // If any lane is still unlit, handling ends here. The fourth lane clears all the flags, redraws
  // the lamps from them and lights the next target.
  if (std::find(r.top_lane_flags.begin(), r.top_lane_flags.end(), kLaneUnlit) !=
      r.top_lane_flags.end())
    return;
  r.top_lane_flags.fill(kLaneUnlit);
  show_top_lanes(g, r);
  light_next_target(g, Player(g));
}

void on_ladder_target(Engine& e, uint8_t) {
  GameState& g = e.g;
  Player p(g);
  // Only a lit ladder target arms the right ghost lane. Its ladder step rises, up to 3, and only
  // that step's lamp pulses.
  if (!take_lit_target(g, p.ladder_target_lit(), table7_data::kLadderTargetLamp)) return;
  p.right_lane_armed() = 1;
  if (p.ladder_step() < kTopLadderStep) ++p.ladder_step();
  const uint8_t step = p.ladder_step();
  set_lamp(g, table7_data::kLadderStep1Lamp, step == 1 ? kPulse : kOff);
  set_lamp(g, table7_data::kLadderStep2Lamp, step == 2 ? kPulse : kOff);
  set_lamp(g, table7_data::kLadderStep3Lamp, step == 3 ? kPulse : kOff);
}

void on_poison_target(Engine& e, uint8_t) {
  GameState& g = e.g;
  Player p(g);
  if (!take_lit_target(g, p.poison_target_lit(), table7_data::kPoisonTargetLamp)) return;
  // A wisp count at or above kPoisonLit moves to kBloodLit and pulses the blood lamp. A count
  // below it becomes kPoisonLit and pulses the poison lamp.
  const bool blood = p.wisp_count() >= kPoisonLit;
  p.wisp_count() = blood ? kBloodLit : kPoisonLit;
  set_lamp(g, table7_data::kPoisonLamp, blood ? kOff : kPulse);
  set_lamp(g, table7_data::kBloodLamp, blood ? kPulse : kOff);
}

void on_right_ghost_lane(Engine& e, uint8_t) {
  Player p(e.g);
  // The right lane collects the ladder step; if it has no letter, it lights the letter at the left
  // lane.
  ghost_lane(e, p.right_lane_armed(), collect_ladder_step, p.letter_at_right(), p.letter_at_left(),
             "RIGHT GHOST LANE LITES LETTER", style::kRise);
}

void on_left_ghost_lane(Engine& e, uint8_t) {
  Player p(e.g);
  ghost_lane(e, p.left_lane_armed(), collect_left_lane_award, p.letter_at_left(),
             p.letter_at_right(), "LEFT GHOST LANE LITES LETTER", style::kSlideRight);
}

void change_lanes(Engine& e) {
  GameState& g = e.g;
  Table7Rules& r = rules(e);
  // The lanes rotate only when flipper_press_begins reports the start of a press, tracked in
  // lane_change_latch. The lamps are then redrawn from the rotated flags.
  if (!engine::flipper_press_begins(g, r.lane_change_latch)) return;
  engine::rotate_lanes(r.top_lane_flags);
  show_top_lanes(g, r);
}

}  // namespace table7
