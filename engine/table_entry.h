// The entry of any table program: the table's rules on the profile made from its data, then
// run_table. A table's main passes it to the runtime as
//
//   engine::table_entry<table1::Table1Rules, table1::data_view, table1::make_profile>
#pragma once

#include "engine/table_program.h"
#include "graphics/generated_art.h"

namespace engine {

template <class Rules, auto data_view, auto make_profile>
[[noreturn]] void table_entry(pc::Machine& machine) {
  // One game per run of the program: the rule state starts fresh with it.
  static Rules rules;
  static gfx::ArtViews views;
  static const TableProfile profile = make_profile(data_view(), rules, views);
  run_table(machine, profile, &rules);
}

}  // namespace engine
