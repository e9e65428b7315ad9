/*
 * Builds the fixed-width command tail a table program reads: a space-filled string where each
 * field sits at its PSP offset minus tail::kFirst. It carries the player digit or 'D', two encoded
 * far addresses or dashes, a format marker, ball and angle digits, and a flags digit.
 */
#include "launcher/command_tail_writer.h"

#include "engine/command_tail.h"

namespace launcher {
namespace {

constexpr char kUnread = ' ';
constexpr char kNoAddress = '-';  // 2Dh: below "0", no nibble

}  // namespace

std::string command_tail(const GameChoice& game, std::optional<DriverAddresses> driver) {
  namespace tail = engine::tail;
  std::string t(size_t(tail::kTailChars), kUnread);
  // Maps a PSP offset to its index in t and returns a reference so fields can be assigned in
  // place.
  const auto at = [&t](uint16_t psp_offset) -> char& { return t[psp_offset - tail::kFirst]; };
  at(tail::kPlayers) = game.demo ? 'D' : char('0' + game.players);
  if (driver) {
    tail::encode_far(driver->entry, &at(tail::kDriverEntry));
    tail::encode_far(driver->area, &at(tail::kLauncherArea));
  } else {
    // Without a driver, the 16 characters from the driver entry field onward become '-'.
    t.replace(size_t(tail::kDriverEntry - tail::kFirst), 16, 16, kNoAddress);
  }
  at(tail::kFormat) = tail::kFormatMarker;
  at(tail::kBalls) = char('0' + game.balls);
  at(tail::kAngle) = char('0' + game.angle);
  const int flags = (game.sound_fx ? tail::kFlagSoundFx : 0) | (game.music ? tail::kFlagMusic : 0) |
                    (game.no_timer ? tail::kFlagNoTimer : 0) |
                    (game.palette_flippers ? tail::kFlagPaletteFlippers : 0);
  // The flags are ORed and stored as one digit above '0'.
  at(tail::kFlags) = char('0' + flags);
  return t;
}

// Drops the tail's first character. An empty string would make substr throw.
std::string tail_argument(const std::string& tail) { return tail.substr(1); }

}  // namespace launcher
