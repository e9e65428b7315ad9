// table2, the space table: started by the launcher zantor, which names its resident music
// driver and shared area on the command line.
#include "engine/table_entry.h"
#include "tables/table2/profile.h"
#include "tables/table_program.h"

int main(int argc, char** argv) {
  return tables::run_table_program(
      argc, argv,
      {"table2", engine::table_entry<table2::Table2Rules, table2::data_view, table2::make_profile>,
       nullptr, nullptr});
}
