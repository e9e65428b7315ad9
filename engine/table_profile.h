// Everything that makes one table program differ from another, as data and hooks of the one
// engine: each part of the engine keeps its own rows in its own struct.
#pragma once

#include "engine/effects_table.h"
#include "engine/flow_table.h"
#include "engine/physics/physics_table.h"
#include "graphics/graphics_table.h"

namespace engine {

struct TableProfile {
  FlowTable flow;        // start-up, main loop, timer, sound, end of ball
  EffectsTable effects;  // menu, fades, shutdown, screenshot, ball drawing, messages
  PhysicsTable physics;  // substep, bounce, flippers
  gfx::GraphicsTable graphics;
};

}  // namespace engine
