// The ScoreMailbox a table program leaves at the start of the launcher's shared area: "SC",
// then the four players' scores, 32-bit little-endian.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace launcher {

using Scores = std::array<uint32_t, 4>;

// Empty when the area does not start with "SC" (or is too short to hold the mailbox).
std::optional<Scores> read_score_mailbox(std::span<const uint8_t> area);

// "1,234,560".
std::string grouped(uint32_t score);
// "PLAYER 1  1,234,560", one line for each of the game's players.
std::string score_lines(const Scores& scores, int players);

}  // namespace launcher
