// table7, the ghost table: started by the launcher zantor, which names its resident music
// driver and shared area on the command line.
#include "engine/table_entry.h"
#include "resident/resident.h"
#include "tables/table7/profile.h"
#include "tables/table_tunes.h"

int main(int argc, char** argv) {
  return launcher::run_table_program(
      argc, argv,
      {"table7", engine::table_entry<table7::Table7Rules, table7::data_view, table7::make_profile>,
       nullptr, nullptr},
      tables::kTableTunes);
}
