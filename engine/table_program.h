// A table program's entry: its GameState and graphics state for one run, and table_main. A
// table program's main is
//
//   void run_table1(pc::Machine& m) { engine::run_table(m, table1_profile(), &table1_rules); }
//   int main(int argc, char** argv) { return pc::run_program(argc, argv, "table1", run_table1); }
#pragma once

#include "engine/table_profile.h"

namespace pc {
class Machine;
}

namespace engine {

// Never returns: the program ends through the shutdown or the screenshot (DOS exit).
[[noreturn]] void run_table(pc::Machine& machine, const TableProfile& profile, void* rules);

}  // namespace engine
