// The main of every table program: the resident driver's start with the tunes of every table of
// the list, of which zantor's music= option names one.
#pragma once

#include "resident/resident.h"
#include "tables/table_tunes.h"

namespace tables {

inline int run_table_program(int argc, char** argv, pc::Program program) {
  return launcher::run_table_program(argc, argv, program, kTableTunes);
}

}  // namespace tables
