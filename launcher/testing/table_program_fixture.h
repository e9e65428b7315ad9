// The fixture of a table's game tests: the table's program and zantor from the folder the build
// names in TABLE_PROGRAMS, and the games in this process run as GameRun, on the table's rules,
// data and profile.
#pragma once

#include "engine/testing/program_run.h"
#include "engine/testing/real_table_run.h"
#include "launcher/testing/table_program_test.h"

namespace engine::test {

template <int table, class Rules, auto data_view, auto make_profile>
class TableProgram : public TableProgramTest {
 public:
  using GameRun = RealTableRun<Rules, data_view, make_profile>;

 protected:
  TableProgram() : TableProgramTest(TABLE_PROGRAMS, table, make_run<GameRun>) {}
};

}  // namespace engine::test
