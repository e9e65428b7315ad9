#include "engine/screenshot.h"

#include <cstdio>
#include <cstring>

#include "engine/interrupts.h"
#include "engine/pcx_writer.h"
#include "engine/shutdown.h"
#include "engine/sound.h"
#include "engine/start_up.h"
#include "engine/state.h"
#include "graphics/graphics.h"
#include "graphics/vga_access.h"
#include "platform/machine.h"

namespace engine {
namespace {

constexpr char kFileName[] = "screen.pcx";

// Pixel i of a stream lies in plane i mod 4 at byte i / 4 from the segment.
void encode_stream(pc::Machine& m, BufferedOutput& out, uint16_t segment, int pixels) {
  RunLengthEncoder runs(out);
  for (int i = 0; i < pixels; ++i) {
    gfx::select_read_plane(m, i & 3);
    runs.add(m.peek(segment, uint16_t(i >> 2)));
  }
  runs.end();
}

bool dos_call(pc::Machine& m, pc::Regs& r) {
  m.intr(0x21, r);
  return !r.cf;
}

// The encoded bytes are collected in the picture's upper half, which is no longer needed; the
// file name passes through it too, as DOS reads it from memory.
bool write_screenshot(Engine& e) {
  pc::Machine& m = e.machine;
  const GameState& g = e.g;
  const uint16_t segment = g.picture_segments[0];
  uint8_t* buffer = m.ram(uint32_t(segment) << 4, kScreenshotBufferSize);
  if (!buffer) return false;

  std::memcpy(buffer, kFileName, sizeof kFileName);
  pc::Regs create;
  create.ax = 0x3C00;
  create.ds = segment;
  if (!dos_call(m, create)) return false;
  const uint16_t handle = create.ax;

  BufferedOutput out({buffer, size_t(kScreenshotBufferSize)},
                     [&m, handle, segment, buffer](std::span<const uint8_t> bytes) {
                       pc::Regs w;
                       w.ax = 0x4000;
                       w.bx = handle;
                       w.cx = uint16_t(bytes.size());
                       w.ds = segment;
                       w.dx = uint16_t(bytes.data() - buffer);
                       return dos_call(m, w) && w.ax == bytes.size();
                     });
  out.put(pcx_header());
  encode_stream(m, out, g.view_vram_segment, kScreenshotViewPixels);
  encode_stream(m, out, gfx::kVideoSegment, kScreenshotPanelPixels);
  out.put(kPcxPaletteMarker);
  out.put(g.palette);
  const bool written = out.flush();

  pc::Regs close;
  close.ax = 0x3E00;
  close.bx = handle;
  return dos_call(m, close) && written;
}

}  // namespace

void save_screenshot_and_exit(Engine& e) {
  if (e.g.sound_fx_on) stop_effect_channels(e);
  music_final_stop(e);
  remove_interrupt_handlers(e);
  const bool written = write_screenshot(e);
  if (!written) std::fprintf(stderr, "%s could not be written\n", kFileName);
  restore_video_mode(e);
  dos_exit(e, written ? 0 : 1);  // a picture not saved is no success
}

}  // namespace engine
