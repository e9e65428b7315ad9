// The description statements that name a number the rules use, so that the rules write no number
// of their own: `sound <name> <effect>` for the effects they post, `lamp_name <name> <lamp>` for
// the lamps they set.
#pragma once

#include <string>
#include <vector>

#include "model.h"
#include "shading_statements.h"

namespace datac {

bool is_named_number_statement(const std::string& keyword);
// Reads one such statement into the model; `where` is its place for finish_named_numbers.
void run_named_number_statement(const std::vector<std::string>& words, const std::string& where, Model& model,
                                const WordReader& read);
// Throws "file:line: message" for a number out of range or an effect without a speaker list.
void finish_named_numbers(const Model& model);
// The header's constants, one a name: `sound top_lane 9` gives kTopLaneSound = 9, `lamp_name
// extra_ball 36` kExtraBallLamp = 36 and `lamp_name ladder_below 7` kLadderLampBelow = 7.
std::string named_number_code(const Model& model);

}  // namespace datac
