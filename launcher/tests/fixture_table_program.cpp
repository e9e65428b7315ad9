// The engine's fixture table as a table program started by zantor: the runtime's main with the
// launcher's resident parts.
#include "engine/table_program.h"
#include "engine/tests/fixture/fixture_table.h"
#include "launcher/resident.h"

namespace {

void run_fixture(pc::Machine& m) {
  static engine::fixture::FixtureTable table;
  static engine::fixture::FixtureRules rules;
  engine::run_table(m, table.profile, &rules);
}

}  // namespace

int main(int argc, char** argv) { return launcher::run_table_program(argc, argv, {"table1", run_fixture}); }
