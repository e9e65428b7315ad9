// The context every engine routine and every table hook receives: the machine the program runs
// on, the engine's shared state, the graphics module's state, the table's profile (its data and
// hooks) and the table's own rule state.
#pragma once

#include <stdexcept>

namespace pc {
class Machine;
}
namespace gfx {
struct Graphics;
}

namespace engine {

struct GameState;
struct TableProfile;

// The table's own fields (its GameState additions and rule state) as the engine carries them:
// made from a pointer to the table's Rules, read back only as that same type.
class RuleState {
 public:
  RuleState() = default;
  template <class T>
  RuleState(T* rules) : rules_(rules), type_(&kTypeTag<T>) {}  // implicit: hooks get &rules

  template <class T>
  T& as() const {
    if (type_ != &kTypeTag<T>) throw std::logic_error("the table's rule state is of another type");
    return *static_cast<T*>(rules_);
  }

 private:
  template <class T>
  static constexpr char kTypeTag = 0;  // one address per type
  void* rules_ = nullptr;
  const char* type_ = nullptr;
};

struct Engine {
  pc::Machine& machine;
  GameState& g;
  gfx::Graphics& gfx;
  const TableProfile& table;
  // Empty for a table without any. Hooks reach it through rules_of<T>().
  RuleState rules{};
};

// A table hook: called by the engine at a fixed point of its flow; a null hook is skipped.
using Hook = void (*)(Engine&);

inline void run_hook(Hook hook, Engine& e) {
  if (hook) hook(e);
}

template <class T>
T& rules_of(const Engine& e) {
  return e.rules.as<T>();
}

}  // namespace engine
