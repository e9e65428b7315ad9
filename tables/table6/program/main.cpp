// table6, the swords table: started by the launcher zantor, which names its resident music
// driver and shared area on the command line.
#include "engine/table_entry.h"
#include "tables/table6/profile.h"
#include "tables/table_program.h"

int main(int argc, char** argv) {
  return tables::run_table_program(
      argc, argv,
      {"table6", engine::table_entry<table6::Table6Rules, table6::data_view, table6::make_profile>,
       nullptr, nullptr});
}
