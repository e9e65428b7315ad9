// The checks a description states: feature placements, forbidden and confined colours, colour
// bands, lamp places, images equal to the picture and wall thickness.
#pragma once

#include <string>
#include <vector>

#include "model.h"

namespace datac {

// Every failure as "file:line: message" naming the feature and the pixel; empty when all pass.
std::vector<std::string> run_checks(const Model& model);

}  // namespace datac
