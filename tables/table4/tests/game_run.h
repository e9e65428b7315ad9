// table4 with its real data, run in this process as the runtime runs the program.
#pragma once

#include "engine/testing/program_run.h"
#include "tables/table4/player_state.h"
#include "tables/table4/profile.h"

namespace table4::test {

using engine::test::Tail;

struct GameRun : engine::test::TableRun<Table4Rules> {
  explicit GameRun(const Tail& tail) : TableRun(data_view(), make_profile, tail) {}
};

}  // namespace table4::test
