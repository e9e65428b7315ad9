// The engine's fixture table as a table program started by zantor: the runtime's main with the
// launcher's resident parts.
#include "engine/tests/fixture/fixture_table.h"
#include "resident/resident.h"
#include "tables/table_tunes.h"

int main(int argc, char** argv) {
  return launcher::run_table_program(argc, argv, {"table1", engine::fixture::run_fixture_table},
                                     tables::kTableTunes);
}
