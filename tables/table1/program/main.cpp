// table1, the fantasy table: started by the launcher zantor, which names its resident music
// driver and shared area on the command line.
#include "launcher/resident.h"
#include "tables/table1/program/run_table1.h"

int main(int argc, char** argv) {
  return launcher::run_table_program(argc, argv, {"table1", table1::run_table1, nullptr, nullptr});
}
