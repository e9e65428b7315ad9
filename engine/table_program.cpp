/*
 * Runs one table: makes its game and graphics state on the heap, ties them with the machine,
 * profile and rules into an Engine, and hands over to table_main.
 */
#include "engine/table_program.h"

#include <memory>

#include "engine/start_up.h"
#include "engine/state.h"
#include "graphics/graphics.h"

namespace engine {

void run_table(pc::Machine& machine, const TableProfile& profile, RuleState rules) {
  const auto g = std::make_unique<GameState>();
  const auto graphics = std::make_unique<gfx::Graphics>(profile.graphics);
  Engine e{machine, *g, *graphics, profile, rules};
  table_main(e);
}

}  // namespace engine
