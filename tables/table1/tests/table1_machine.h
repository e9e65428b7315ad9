// A virtual PC with table1 on it: table1's rules and profile from some data. The tests'
// fixtures build on it.
#pragma once

#include "engine/testing/test_machine.h"
#include "tables/table1/player_state.h"
#include "tables/table1/profile.h"

namespace table1::test {

using Table1Machine = engine::test::TableMachine<Table1Rules>;

}  // namespace table1::test
