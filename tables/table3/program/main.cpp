// table3, the Greek-myth table: started by the launcher zantor, which names its resident music
// driver and shared area on the command line.
#include "engine/table_entry.h"
#include "tables/table3/profile.h"
#include "tables/table_program.h"

int main(int argc, char** argv) {
  return tables::run_table_program(
      argc, argv,
      {"table3", engine::table_entry<table3::Table3Rules, table3::data_view, table3::make_profile>,
       nullptr, nullptr});
}
