// The bank of five blood targets.
#pragma once

#include <cstdint>

#include "engine/context.h"

namespace table7 {

void on_blood_target(engine::Engine& e, uint8_t colour);

}  // namespace table7
