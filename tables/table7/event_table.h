// table7's jump table: the handler of each trigger colour 170-255.
#pragma once

#include "engine/effects_table.h"

namespace table7 {

const engine::PlayfieldEventTable& playfield_events();

}  // namespace table7
