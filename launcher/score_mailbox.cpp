/*
 * Reads the scores a table program left in the shared area, and formats them as grouped numbers,
 * one line for each player.
 */
#include "launcher/score_mailbox.h"

#include "engine/player_block.h"
#include "engine/shutdown.h"

namespace launcher {

constexpr size_t kMailboxSize = engine::kScoreMailboxSize;

std::optional<Scores> read_score_mailbox(std::span<const uint8_t> area) {
  if (area.size() < kMailboxSize || area[0] != 'S' || area[1] != 'C') return std::nullopt;
  Scores scores{};
  // Player p's score is at offset 2 + 4p, little-endian, just after "SC".
  for (size_t p = 0; p < scores.size(); ++p) scores[p] = engine::read_le32(&area[2 + 4 * p]);
  return scores;
}

std::string grouped(uint32_t score) {
  std::string digits = std::to_string(score);
  // Commas are inserted from the right so earlier positions stay valid. For 1234560 (7 digits), a
  // comma goes in at 4 and then at 1, giving "1,234,560".
  for (int i = int(digits.size()) - 3; i > 0; i -= 3) digits.insert(size_t(i), ",");
  return digits;
}

std::string score_lines(const Scores& scores, int players) {
  std::string text;
  // A player count above four is cut to the four scores held.
  for (int p = 0; p < players && p < int(scores.size()); ++p)
    text += "PLAYER " + std::to_string(p + 1) + "  " + grouped(scores[size_t(p)]) + "\n";
  return text;
}

}  // namespace launcher
