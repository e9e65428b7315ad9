// Light falling on a floor: a smooth, dithered shift of value over an area.
#pragma once

#include "shading.h"

namespace datac {

// Each pixel of the area (of a `within` range) moves by a step that runs smoothly from `centre`
// in the middle of the area to `edge` at its inscribed ellipse and beyond, clamped to the range
// holding it; the fraction between two steps is dithered without a pattern.
void light_falloff(Canvas& c, const PaintArea& area, int centre, int edge);

}  // namespace datac
