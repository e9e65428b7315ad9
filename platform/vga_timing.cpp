// The CRT's frame timing from the programmed registers, as edges on the virtual clock.
#include <algorithm>

#include "platform/machine.h"
#include "platform/vga.h"

namespace pc {
namespace {

// Bits 2-3 of the miscellaneous output register pick the dot clock; selections 2 and 3 fall back
// to the 25.175 MHz clock.
constexpr uint32_t kDotClocks[4] = {25175000, 28322000, 25175000, 25175000};

}  // namespace

Vga::Geometry Vga::geometry_from_registers() const {
  Geometry g;
  g.dot_hz = kDotClocks[(misc_ >> 2) & 3];
  const int char_dots = (seq_[1] & 0x01) ? 8 : 9;
  // Dots per line are (register 00h + 5) characters of 8 or 9 dots, doubled when bit 3 of
  // sequencer register 1 is set; mode 03h gives 100 x 9 = 900, mode 13h 100 x 8 = 800.
  g.line_dots = uint64_t(crtc_[0x00] + 5) * char_dots * ((seq_[1] & 0x08) ? 2 : 1);
  const uint8_t overflow = crtc_[0x07];
  // Vertical values are 10-bit, with their bits 8 and 9 kept in overflow register 07h; for mode
  // 03h the total is BFh + 100h = 447, so the frame has 449 lines.
  const int total = crtc_[0x06] | (overflow & 0x01) << 8 | (overflow & 0x20) << 4;
  const int display_end = crtc_[0x12] | (overflow & 0x02) << 7 | (overflow & 0x40) << 3;
  const int retrace = crtc_[0x10] | (overflow & 0x04) << 6 | (overflow & 0x80) << 2;
  g.total_lines = total + 2;
  g.display_lines = std::min(display_end + 1, g.total_lines);
  g.retrace_start = std::min(retrace, g.total_lines);
  // The retrace ends at the next line whose low four bits match register 11h's.
  int length = ((crtc_[0x11] & 0x0F) - retrace) & 0x0F;
  if (length == 0) length = 16;
  g.retrace_end = std::min(g.retrace_start + length, g.total_lines);
  return g;
}

double Vga::frame_rate() const {
  return double(geometry_.dot_hz) / double(geometry_.line_dots * uint64_t(geometry_.total_lines));
}

// Line `line` of the current frame begins at the first tick at or after its exact time.
Ticks Vga::time_of_line(int line) const {
  // frame_remainder_ and the product are in units of 1/dot_hz of a tick, so the division by dot_hz
  // is rounded up to whole ticks.
  const uint64_t exact = frame_remainder_ + uint64_t(line) * geometry_.line_dots * kPitHz;
  return frame_origin_ + (exact + geometry_.dot_hz - 1) / geometry_.dot_hz;
}

void Vga::start_frame() {
  const Geometry g = geometry_from_registers();
  if (g.dot_hz != geometry_.dot_hz)
    frame_remainder_ = frame_remainder_ * g.dot_hz / geometry_.dot_hz;
  geometry_ = g;
  events_ = {Event{g.display_lines, Edge::kDisplayEnd}, Event{g.retrace_start, Edge::kRetraceStart},
             Event{g.retrace_end, Edge::kRetraceEnd}, Event{g.total_lines, Edge::kFrameEnd}};
  // Stable sorting keeps the listed order for edges on one line, so a retrace clamped to the last
  // line still starts before the frame ends.
  std::stable_sort(events_.begin(), events_.end(),
                   [](const Event& a, const Event& b) { return a.line < b.line; });
  next_event_index_ = 0;
  in_blank_ = false;
  in_retrace_ = false;
  schedule();
}

void Vga::schedule() { next_time_ = time_of_line(events_[size_t(next_event_index_)].line); }

Ticks Vga::next_event(Ticks) const { return next_time_; }

void Vga::advance(Ticks t) {
  while (next_time_ <= t) {
    const Edge edge = events_[size_t(next_event_index_)].edge;
    ++next_event_index_;
    switch (edge) {
      case Edge::kDisplayEnd: in_blank_ = true; break;
      case Edge::kRetraceStart:
        in_retrace_ = true;
        on_retrace_start();
        break;
      case Edge::kRetraceEnd: in_retrace_ = false; break;
      case Edge::kFrameEnd: {
        const uint64_t exact =
            frame_remainder_ + uint64_t(geometry_.total_lines) * geometry_.line_dots * kPitHz;
        // Whole ticks move the origin and the remainder carries over, so the frames do not drift
        // from the exact dot-clock time.
        frame_origin_ += exact / geometry_.dot_hz;
        frame_remainder_ = exact % geometry_.dot_hz;
        start_frame();
        continue;
      }
    }
    schedule();
  }
}

void Vga::on_retrace_start() {
  if (composing_) {
    compose(frame_);
  } else {
    frame_.pixels.clear();
    frame_.text_mode = !(gc_[6] & 0x01);
  }
  frame_.number = machine_.frames_displayed() + 1;
  latched_start_ = start_address();
  machine_.retrace(frame_);
}

}  // namespace pc
