// The description statement `sound <name> <effect>`: the effects a table's rules post, by their
// use, so that the rules name each effect the way its speaker list is described.
#pragma once

#include <string>
#include <vector>

#include "model.h"
#include "shading_statements.h"

namespace datac {

// Reads one `sound` statement into the model; `where` is its place for finish_sound_names.
void run_sound_statement(const std::vector<std::string>& words, const std::string& where, Model& model,
                         const WordReader& read);
// Throws "file:line: message" for a sound naming an effect without a speaker list.
void finish_sound_names(const Model& model);
// The header's constants, one a name: `sound top_lane 9` gives kTopLaneSound = 9.
std::string sound_code(const Model& model);

}  // namespace datac
