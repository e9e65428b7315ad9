// table1, the fantasy table: started by the launcher zantor, which names its resident music
// driver and shared area on the command line.
#include "engine/table_entry.h"
#include "tables/table1/profile.h"
#include "tables/table_program.h"

int main(int argc, char** argv) {
  return tables::run_table_program(
      argc, argv,
      {"table1", engine::table_entry<table1::Table1Rules, table1::data_view, table1::make_profile>,
       nullptr, nullptr});
}
