// table7 with its real data, run in this process as the runtime runs the program.
#pragma once

#include "engine/testing/program_run.h"
#include "tables/table7/player_state.h"
#include "tables/table7/profile.h"

namespace table7::test {

using engine::test::Tail;

struct GameRun : engine::test::TableRun<Table7Rules> {
  explicit GameRun(const Tail& tail) : TableRun(data_view(), make_profile, tail) {}
};

}  // namespace table7::test
