// table4, the lanes-and-ramps table: started by the launcher, which names its resident music
// driver and shared area on the command line.
#include "engine/table_entry.h"
#include "tables/table4/profile.h"
#include "tables/table_program.h"

int main(int argc, char** argv) {
  return tables::run_table_program(
      argc, argv,
      {"table4", engine::table_entry<table4::Table4Rules, table4::data_view, table4::make_profile>,
       nullptr, nullptr});
}
