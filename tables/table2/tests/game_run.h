// table2 with its real data, run in this process as the runtime runs the program.
#pragma once

#include <memory>

#include "engine/testing/program_run.h"
#include "tables/table2/player_state.h"
#include "tables/table2/profile.h"

namespace table2::test {

using engine::test::Tail;

struct GameRun : engine::test::TableRun<Table2Rules> {
  explicit GameRun(const Tail& tail) : TableRun(data_view(), make_profile, tail) {}
  static std::unique_ptr<engine::test::ProgramRun> make(const Tail& tail) {
    return std::make_unique<GameRun>(tail);
  }
};

}  // namespace table2::test
