// table6 with its real data, run in this process as the runtime runs the program.
#pragma once

#include "engine/testing/program_run.h"
#include "tables/table6/player_state.h"
#include "tables/table6/profile.h"

namespace table6::test {

using engine::test::Tail;

struct GameRun : engine::test::TableRun<Table6Rules> {
  explicit GameRun(const Tail& tail) : TableRun(data_view(), make_profile, tail) {}
};

}  // namespace table6::test
