// The bank of four targets, the space station, the return lanes and the invading fleet.
#pragma once

#include <cstdint>

#include "engine/context.h"

namespace table2 {

void on_target_bank(engine::Engine& e, uint8_t colour);
void on_space_station(engine::Engine& e, uint8_t colour);
void on_fleet_target(engine::Engine& e, uint8_t colour);
void on_return_lane_entry(engine::Engine& e, uint8_t colour);
void on_return_lane_exit(engine::Engine& e, uint8_t colour);

}  // namespace table2
