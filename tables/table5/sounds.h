// table5's sound effects: the theme that colours the launcher's roles for it, its own sounds and
// its own effect order.
#pragma once

#include "launcher/sound_parts.h"

namespace table5 {

// table5 numbers its effects its own way: 1 target, 2 slingshot, 7 bonus advance and pool
// ball, 8 1,000, 9 saucer payment, 10 5,000, 11 right lane and extra ball, 12 top lane, 13 the
// bonus caption, 15 gate opens.
inline constexpr launcher::RoleOrder kEffectOrder = [] {
  using enum launcher::SoundRole;
  return launcher::RoleOrder{
      kBumper, kTarget, kKick,  kLane,  kFlipper, kServe, kPlunger, kBonus,   kRollover,
      kScoop,  kAward,  kExtra, kLane,  kTotal,   kModeGo, kRamp,   kHole,    kMulti,
      kWarning, kTilt,  kDrain, kTotal, kAward,   kSpecial, kGameOver,
  };
}();

inline constexpr launcher::Signature kSignatures[] = {
    {0, true, 6000, 3000, 40, 20, 10, 40, 0, 0, 0},  // balls clacking on the bumper
    {1, true, 6000, 3000, 40, 20, 10, 40, 0, 0, 0},  // and on the targets
};

inline constexpr launcher::TableSounds kSounds = [] {
  using enum launcher::Waveform;
  // Pool hall: round sines, jazz sevenths.
  return launcher::TableSounds{
      {kSine, 128, kTriangle, 128, 1.0, 0.8, 1.0, 0, 0, 0, {0, 4, 7, 11}},
      kSignatures, &kEffectOrder};
}();

}  // namespace table5
