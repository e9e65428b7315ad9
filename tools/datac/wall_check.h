// Are the walls thick enough? A ball moves at most 4 pixels along each axis per substep and only
// its 48 rim probes see walls, so a wall it could step into from a free place without a probe
// touching it would let it pass through.
#pragma once

#include <string>
#include <vector>

#include "model.h"

namespace datac {

// The picture as the physics sees it: the flipper artwork colours replaced.
Canvas collision_picture(const Model& model);

// One message per offending wall pixel (at most `limit`, then a count of the rest).
std::vector<std::string> check_wall_thickness(const Model& model, int level, size_t limit = 5);

}  // namespace datac
