// A machine with its VGA in the table mode, the engine's state and one table's rows, for the
// tests of the menu, fades, shutdown, screenshot, ball drawing and messages. Keys are scripted
// by frame: at a given displayed frame the last scan code becomes the given byte.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/context.h"
#include "engine/effects_table.h"
#include "engine/state.h"
#include "engine/table_profile.h"
#include "graphics/graphics.h"
#include "graphics/video.h"
#include "platform/machine.h"
#include "platform/vga.h"
#include "tables/registry.h"

namespace engine::test {

// Dot fonts where every glyph but the blank is one dot at its top-left corner, or (dense) all
// of its dots.
struct TestFonts {
  std::vector<uint8_t> large = std::vector<uint8_t>(65 * 8);
  std::vector<uint8_t> medium = std::vector<uint8_t>(64 * 5);
  std::vector<uint8_t> small = std::vector<uint8_t>(64 * 4);

  explicit TestFonts(bool dense) {
    fill(large, 8, 7, dense ? 0xFE : 0);
    fill(medium, 5, 5, dense ? 0xF8 : 0);
    fill(small, 4, 4, dense ? 0xF0 : 0);
  }
  gfx::DotFonts fonts() const { return {large, medium, small}; }

 private:
  static void fill(std::vector<uint8_t>& font, int bytes, int rows, uint8_t row_bits) {
    for (std::size_t glyph = 1; glyph < font.size() / bytes; ++glyph) {
      font[glyph * bytes] = 0x80;
      for (int r = 0; r < rows && row_bits; ++r) font[glyph * bytes + r] = row_bits;
    }
  }
};

struct DriverCall {
  uint16_t group;
  uint8_t function;
  uint8_t al;
  friend bool operator==(const DriverCall&, const DriverCall&) = default;
};

class EffectsTest : public ::testing::Test {
 protected:
  explicit EffectsTest(int table = 1, bool dense_fonts = false)
      : profile(profile_for(table)),
        font_data(dense_fonts),
        graphics(profile.graphics, font_data.fonts()) {
    m.attach_vga(vga);
    gfx::init_video(m, graphics);
    gfx::select_draw_page(m, graphics, 0);
    while (m.in(0x3DA) & 8) m.wait();  // out of the retrace: each frame wait waits a frame
    draw_page(gfx::drawn_page_base(graphics), 0);
    g.picture = picture.data();
    m.add_frame_observer([this](pc::Machine&, const pc::Frame&) { on_frame(); });
  }

  static TableProfile profile_for(int table) {
    static constexpr std::array<uint8_t, 120> kPlayerBlockStart{};  // table1's size
    TableProfile p;
    p.effects = tables::rows_of(table).effects;
    p.flow.players.block_start = kPlayerBlockStart;
    return p;
  }

  // The page the engine draws into this frame, with its window from the given view row.
  void draw_page(uint16_t base, int view_row) {
    g.displayed_page_base = base;
    g.view_vram_segment = uint16_t(gfx::kVideoSegment + (base + view_row * 80) / 16);
  }

  // From `frames_from_now` displayed frames on, the last scan code is `code`.
  void key_at(uint64_t frames_from_now, uint8_t code) {
    keys.emplace_back(m.frames_displayed() + frames_from_now, code);
  }
  // Presses and releases: the make code for `hold` frames, then the break code.
  uint64_t tap(uint64_t at, uint8_t code, uint64_t hold = 2) {
    key_at(at, code);
    key_at(at + hold, uint8_t(code | 0x80));
    return at + hold + 2;
  }

  // A pixel of video memory: byte `offset` of plane `plane` from `segment`.
  uint8_t vram(uint16_t segment, uint16_t offset, int plane) {
    m.outw(0x3CE, uint16_t(plane << 8 | 4));
    return m.peek(segment, offset);
  }
  // A pixel of the window at the message offset row x 320 + column.
  uint8_t window_pixel(uint16_t at) { return vram(g.view_vram_segment, at / 4, at % 4); }
  void set_window_pixel(uint16_t at, uint8_t colour) {
    m.outw(0x3C4, uint16_t((1 << (at % 4)) << 8 | 2));
    m.poke(g.view_vram_segment, at / 4, colour);
    m.outw(0x3C4, 0x0F02);
  }

  std::array<uint8_t, 3> dac(uint8_t index) {
    m.out(0x3C7, index);
    return {m.in(0x3C9), m.in(0x3C9), m.in(0x3C9)};
  }

  // A recording music driver at a far address (the per-frame polls left out); effect starts
  // answer handles 5, 6, ...
  void connect_driver() {
    g.music_driver_entry = m.register_far([this](pc::Regs& r) {
      if (r.bx == 5) return;
      driver_calls.push_back({r.bx, r.dl(), r.al()});
      keyboard_vector_at_calls.push_back(m.vector(9));
      if (r.bx == 3 && r.dl() == 1) r.set_al(next_handle++);
    });
    g.launcher_area = {0x3000, 0x0010};
    g.driver_present = 1;
  }

  pc::Machine m;
  pc::Vga vga{m};
  TableProfile profile;
  TestFonts font_data;
  gfx::Graphics graphics;
  GameState g;
  std::vector<uint8_t> picture = std::vector<uint8_t>(320 * 400);
  Engine e{m, g, graphics, profile};
  std::vector<DriverCall> driver_calls;
  std::vector<pc::FarPtr> keyboard_vector_at_calls;
  uint8_t next_handle = 5;
  uint64_t frame_limit = 5000;  // a test that waits longer has hung

 private:
  void on_frame() {
    const uint64_t now = m.frames_displayed();
    for (const auto& [frame, code] : keys)
      if (frame == now) g.last_scan_code = code;
    if (now > frame_limit) throw std::runtime_error("frame limit reached");
  }
  std::vector<std::pair<uint64_t, uint8_t>> keys;
};

}  // namespace engine::test
