// Where the machine's output goes and its outside input comes from: an SDL window or nothing
// (headless). The machine calls it at every displayed frame; a window backend paces virtual
// time to the wall clock there, presents the frame, queues the audio and feeds input.
#pragma once

#include "platform/frame.h"

namespace pc {

class Machine;

class Backend {
 public:
  virtual ~Backend() = default;
  // Called at the start of every vertical retrace, after the frame was composed.
  virtual void present(Machine& machine, const Frame& frame) = 0;
};

}  // namespace pc
