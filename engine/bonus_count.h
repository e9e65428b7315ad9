// The end-of-ball bonus: the table's bonus lines and mode totals counted into bonus_total, and
// the total paid with its multiplier.
#pragma once

#include <cstdint>

#include "engine/context.h"

namespace engine {

// The table's bonus lines and mode totals, each shown and waited for, into bonus_total.
void count_bonus_lines(Engine& e);
// The bonus caption (7 x 7 font, effect 1, centred from caption_at) with an amount appended in
// the 7 x 7 font at number_at; positions as message_at gives them.
void show_total_bonus(Engine& e, const char* caption, uint16_t caption_at, uint16_t number_at,
                      uint32_t amount);
// bonus_total added to the score once per multiplier step, with the step's caption; then 0.
void pay_bonus(Engine& e);
void clear_bonus_counts(Engine& e);
// The whole bonus of the table's lines and totals: counted from 0, then paid.
void count_and_pay_bonus(Engine& e);

}  // namespace engine
