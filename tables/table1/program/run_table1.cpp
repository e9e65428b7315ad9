#include "tables/table1/program/run_table1.h"

#include "engine/table_program.h"
#include "tables/table1/program/table1_data_view.h"

namespace table1 {

void run_table1(pc::Machine& machine) {
  // One game per run of the program: the rule state starts fresh with it.
  static Table1Rules rules;
  static gfx::ArtViews views;
  static const engine::TableProfile profile = make_profile(table1_data_view(), rules, views);
  engine::run_table(machine, profile, &rules);
}

}  // namespace table1
