// The context every engine routine and every table hook receives: the machine the program runs
// on, the engine's shared state, the graphics module's state, the table's profile (its data and
// hooks) and the table's own rule state.
#pragma once

namespace pc {
class Machine;
}
namespace gfx {
struct Graphics;
}

namespace engine {

struct GameState;
struct TableProfile;

struct Engine {
  pc::Machine& machine;
  GameState& g;
  gfx::Graphics& gfx;
  const TableProfile& table;
  // The table's own fields (its GameState additions and rule state); null for a table
  // without any. Hooks reach it through rules_of<T>().
  void* rules = nullptr;
};

// A table hook: called by the engine at a fixed point of its flow; a null hook is skipped.
using Hook = void (*)(Engine&);

inline void run_hook(Hook hook, Engine& e) {
  if (hook) hook(e);
}

template <class T>
T& rules_of(const Engine& e) {
  return *static_cast<T*>(e.rules);
}

}  // namespace engine
