// The roles of the launcher's sound effects and their names, which name the records and which a
// table's music description uses for its own effect order.
#pragma once

#include <cstdint>
#include <string_view>

namespace launcher {

// The roles in the order of the effect numbers most tables use them in: 0 bumper, 1 bonus
// step, 4 flipper, 5 serve, 6 plunger release, 7 the pitch-slid effect of table4 and table6,
// and so on.
enum class SoundRole : uint8_t {
  kBumper,
  kBonus,
  kTarget,
  kLane,
  kFlipper,
  kServe,
  kPlunger,
  kSweep,
  kScoop,
  kRollover,
  kKick,
  kRamp,
  kJackpot,
  kExtra,
  kModeGo,
  kModeEnd,
  kHole,
  kMulti,
  kWarning,
  kTilt,
  kDrain,
  kTotal,
  kAward,
  kSpecial,
  kGameOver,
};

// Indexed by SoundRole.
inline constexpr std::string_view kSoundRoleNames[] = {
    "BUMPER",   "BONUS", "TARGET", "LANE",    "FLIPPER", "SERVE",   "PLUNGER",  "SWEEP", "SCOOP",
    "ROLLOVER", "KICK",  "RAMP",   "JACKPOT", "EXTRA",   "MODEGO",  "MODEEND",  "HOLE",  "MULTI",
    "WARNING",  "TILT",  "DRAIN",  "TOTAL",   "AWARD",   "SPECIAL", "GAMEOVER",
};
static_assert(std::size(kSoundRoleNames) == size_t(SoundRole::kGameOver) + 1);

}  // namespace launcher
