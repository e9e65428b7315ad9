// table5, the pool-hall table: started by the launcher zantor, which names its resident music
// driver and shared area on the command line.
#include "engine/table_entry.h"
#include "tables/table5/profile.h"
#include "tables/table_program.h"

int main(int argc, char** argv) {
  return tables::run_table_program(
      argc, argv,
      {"table5", engine::table_entry<table5::Table5Rules, table5::data_view, table5::make_profile>,
       nullptr, nullptr});
}
