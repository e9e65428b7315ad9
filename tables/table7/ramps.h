// The ramp level's entry and exits, the axe, spider and wisp ramps with the tail they share, and
// the split switch whose halves the ramps light.
#pragma once

#include <cstdint>

#include "engine/context.h"

namespace table7 {

void on_ramp_enter(engine::Engine& e, uint8_t colour);
void on_ramp_exit(engine::Engine& e, uint8_t colour);
void on_axe_ramp(engine::Engine& e, uint8_t colour);
void on_spider_ramp(engine::Engine& e, uint8_t colour);
void on_wisp_ramp(engine::Engine& e, uint8_t colour);
void on_split_switch(engine::Engine& e, uint8_t colour);

}  // namespace table7
