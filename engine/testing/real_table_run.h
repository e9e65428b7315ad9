// A table program with its real data and profile, run in this process as the runtime runs it.
#pragma once

#include "engine/testing/program_run.h"

namespace engine::test {

template <class Rules, auto data_view, auto make_profile>
struct RealTableRun : TableRun<Rules> {
  explicit RealTableRun(const Tail& tail) : TableRun<Rules>(data_view(), make_profile, tail) {}
};

}  // namespace engine::test
