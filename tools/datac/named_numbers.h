// The description statements that name a number the rules use, so that the rules write no number
// of their own: `sound <name> <effect>` for the effects they post, `lamp_name <name> <lamp>` for
// the lamps they set; and the checks' `feature` lines for the trigger colours they dispatch on.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model.h"
#include "shading_statements.h"

namespace datac {

bool is_named_number_statement(const std::string& keyword);
// Reads one such statement into the model; `where` is its place for finish_named_numbers.
void run_named_number_statement(const std::vector<std::string>& words, const std::string& where,
                                Model& model, const WordReader& read);
// Names every feature of a trigger colour (a trigger of some level, a wall or kicker of none),
// claiming its constant at the feature's place; throws "file:line: message" for a name that is
// no name or that stands for two colours.
void name_triggers(
    Model& model,
    const std::function<void(const std::string& name, const std::string& where)>& claim);
// Throws "file:line: message" for a number out of range or an effect without a speaker list.
void finish_named_numbers(const Model& model);
// The header's constants, one a name: `sound top_lane 9` gives kTopLaneSound = 9, `lamp_name
// extra_ball 36` kExtraBallLamp = 36, `lamp_name ladder_below 7` kLadderLampBelow = 7 and
// `feature ramp_entry 240 ...` of a trigger colour kRampEntryTrigger = 240.
std::string named_number_code(const Model& model);

}  // namespace datac
