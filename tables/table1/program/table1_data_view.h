// table1's compiled data (the library table1_data) as the rules and the engine take it.
#pragma once

#include "tables/table1/profile.h"

namespace table1 {

const Table1Data& table1_data_view();

}  // namespace table1
