// A table program's entry: its GameState and graphics state for one run, and table_main. A
// table program's main passes engine::table_entry (engine/table_entry.h) to the runtime.
#pragma once

#include "engine/table_profile.h"

namespace pc {
class Machine;
}

namespace engine {

// Never returns: the program ends through the shutdown or the screenshot (DOS exit).
[[noreturn]] void run_table(pc::Machine& machine, const TableProfile& profile, RuleState rules);

}  // namespace engine
