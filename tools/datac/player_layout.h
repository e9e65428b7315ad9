// The description statements of a table's PlayerBlock layout (player_block, field) and the
// Player class the rules reach it through.
#pragma once

#include <string>
#include <vector>

#include "model.h"
#include "shading_statements.h"

namespace datac {

// The most lamps a LampTable holds: its lamp numbers are bytes below the end marker 0xFF.
constexpr int kMaxLamps = 255;

bool is_player_statement(const std::string& keyword);
// Faults, as the reader's fail: a field outside the block or in the engine's head, one
// overlapping another, an unknown kind.
void run_player_statement(const std::vector<std::string>& words, PlayerLayout& layout,
                          const WordReader& read);
// kPlayerBlockSize, kLamps and class Player on engine::PlayerFields, one accessor a field (a
// bytes field two: its span, and its byte by index).
std::string player_class(const PlayerLayout& layout, const std::string& table);

}  // namespace datac
