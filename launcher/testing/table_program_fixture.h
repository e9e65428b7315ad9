// The fixture of a table's game tests: the table's program and zantor from the folder the build
// names in TABLE_PROGRAMS, and the games in this process run as `InProcessRun`.
#pragma once

#include "engine/testing/program_run.h"
#include "launcher/testing/table_program_test.h"

namespace engine::test {

template <int table, class InProcessRun>
class TableProgram : public TableProgramTest {
 protected:
  TableProgram() : TableProgramTest(TABLE_PROGRAMS, table, make_run<InProcessRun>) {}
};

}  // namespace engine::test
