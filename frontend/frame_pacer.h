// Ties virtual time to the wall clock, so that the programs run at the real speed of the
// machine: a frame that comes early waits for its moment; frames that come late run without
// waiting until the lag is made up; a stall longer than `max_lag` (a debugger, a dragged
// window) is forgotten instead of being raced through.
#pragma once

#include <chrono>

#include "platform/ticks.h"

namespace frontend {

class FramePacer {
 public:
  using Duration = std::chrono::nanoseconds;

  explicit FramePacer(Duration max_lag = std::chrono::milliseconds(250)) : max_lag_(max_lag) {}

  // How long to wait, from wall time `wall_now`, until virtual time `virtual_now` is due.
  Duration wait_before(pc::Ticks virtual_now, Duration wall_now);

 private:
  Duration max_lag_;
  bool anchored_ = false;
  pc::Ticks virtual_anchor_ = 0;
  Duration wall_anchor_{};
};

}  // namespace frontend
