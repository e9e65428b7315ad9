// The description statements of the generated art (dither, texture, bevel, shadow, halo).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "canvas.h"
#include "model.h"

namespace datac {

// How the parser reads the words of a statement; `fail` throws with the statement's place.
struct WordReader {
  std::function<int(const std::string&)> number;
  std::function<int(const std::string&)> coordinate;
  std::function<int(const std::string&)> colour;
  std::function<ColourRange(const std::string&)> range;
  std::function<void(const std::string&)> fail;
  // Takes a name for the generated code: a usable identifier, not used before.
  std::function<void(const std::string&)> claim;
};

bool is_shading_statement(const std::string& keyword);
void run_shading_statement(const std::vector<std::string>& words, Canvas& canvas,
                           const WordReader& read);

}  // namespace datac
