// table7, the ghost table: started by the launcher zantor, which names its resident music
// driver and shared area on the command line.
#include "engine/table_entry.h"
#include "tables/table7/profile.h"
#include "tables/table_program.h"

int main(int argc, char** argv) {
  return tables::run_table_program(
      argc, argv,
      {"table7", engine::table_entry<table7::Table7Rules, table7::data_view, table7::make_profile>,
       nullptr, nullptr});
}
