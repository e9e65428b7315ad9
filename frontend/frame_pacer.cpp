/*
 * Each wait is measured from a pair of anchors, a virtual and a wall time taken together.
 */
#include "frontend/frame_pacer.h"

namespace frontend {

FramePacer::Duration FramePacer::wait_before(pc::Ticks virtual_now, Duration wall_now) {
  // First call, or virtual time went backwards: anchor here and do not wait.
  if (!anchored_ || virtual_now < virtual_anchor_) {
    anchored_ = true;
    virtual_anchor_ = virtual_now;
    wall_anchor_ = wall_now;
    return Duration::zero();
  }
  const pc::Ticks elapsed = virtual_now - virtual_anchor_;
  // Whole seconds and the remainder separately, so that long runs cannot overflow.
  const Duration due = wall_anchor_ + std::chrono::seconds(elapsed / pc::kPitHz) +
                       Duration((elapsed % pc::kPitHz) * 1'000'000'000 / pc::kPitHz);
  if (due >= wall_now) return due - wall_now;
  // Past max_lag the anchors move to now, so the missed time is never caught up.
  if (wall_now - due > max_lag_) {
    virtual_anchor_ = virtual_now;
    wall_anchor_ = wall_now;
  }
  return Duration::zero();
}

}  // namespace frontend
