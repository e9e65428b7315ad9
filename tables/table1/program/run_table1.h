// The table1 program's entry: its data, rules and profile, and the engine's table_main.
#pragma once

namespace pc {
class Machine;
}

namespace table1 {

[[noreturn]] void run_table1(pc::Machine& machine);

}  // namespace table1
