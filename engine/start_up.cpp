/*
 * Runs a table program from launch to the main loop. table_main resets the state, parses the
 * command tail from the PSP, runs start_up, runs the table's after-start hook, sets the view row
 * and enters the main loop. start_up saves the BIOS mode before switching video and installs the
 * interrupt handlers before any frame wait. It loads the picture into memory after the PSP and
 * copies it into draw pages 0 and 2. It then strips the flipper colours from the memory copy only,
 * fades in, scrolls the attract view and shows the start message.
 */
#include "engine/start_up.h"

#include <algorithm>
#include <array>

#include "engine/flipper_display.h"
#include "engine/frame_wait.h"
#include "engine/interrupts.h"
#include "engine/joystick.h"
#include "engine/launch.h"
#include "engine/main_loop.h"
#include "engine/messages.h"
#include "engine/page_flip.h"
#include "engine/palette_fade.h"
#include "engine/physics/picture.h"
#include "engine/player_block.h"
#include "engine/sound.h"
#include "engine/state.h"
#include "engine/status_line.h"
#include "engine/table_profile.h"
#include "graphics/lamps.h"
#include "graphics/score_panel.h"
#include "graphics/video.h"
#include "platform/dos.h"
#include "platform/machine.h"

namespace engine {
namespace {

constexpr int kPspBytes = 256;
constexpr uint8_t kFlipperArtFirst = 211;
constexpr uint8_t kFlipperArtLast = 230;
constexpr uint8_t kFlipperArtCleared = 42;
constexpr uint16_t kAttractEnd = 14240;
constexpr int16_t kViewAfterAttract = 177;

uint16_t psp_segment(Engine& e) { return e.machine.dos().psp_segment(); }

uint8_t bios_video_mode(Engine& e) {
  pc::Regs r;
  r.ax = 0x0F00;
  e.machine.intr(0x10, r);
  return r.al();
}

// The picture into the program's memory, where it is both the collision map and the source of
// the two pages.
void load_picture(Engine& e) {
  GameState& g = e.g;
  const uint16_t upper = playfield_segment(e);
  // For example, a PSP at 0x1000 gives upper 0x1010 and lower 0x1010 + 0xFA0 = 0x1FB0.
  g.picture_segments = {upper, uint16_t(upper + kHalfPictureParagraphs)};
  const auto& picture = e.table.flow.start_up.picture;
  const uint32_t at = uint32_t(upper) << 4;
  // A picture longer than kPictureSize is cut; g.picture then points at the copy in machine RAM,
  // not at the table's data.
  e.machine.write_linear(at, picture.data(),
                         uint32_t(std::min<size_t>(picture.size(), kPictureSize)));
  g.picture = e.machine.ram(at, kPictureSize);
}

void clear_flipper_art(GameState& g) {
  std::replace_if(
      g.picture, g.picture + kPictureSize,
      [](uint8_t c) { return c >= kFlipperArtFirst && c <= kFlipperArtLast; }, kFlipperArtCleared);
}

}  // namespace

// 0x10 paragraphs are the PSP's 256 bytes.
uint16_t playfield_segment(Engine& e) { return uint16_t(psp_segment(e) + kPictureAfterPsp); }

void dos_print(Engine& e, std::string_view text) {
  // The texts segment lies past both halves, at PSP + 0x10 + 8,000 paragraphs.
  const uint16_t segment = uint16_t(psp_segment(e) + kTextsAfterPsp);
  for (size_t i = 0; i < text.size(); ++i) e.machine.poke(segment, uint16_t(i), uint8_t(text[i]));
  e.machine.poke(segment, uint16_t(text.size()), '$');
  pc::Regs r;
  r.ax = 0x0900;
  r.ds = segment;
  r.dx = 0;
  e.machine.intr(0x21, r);
}

void dos_exit(Engine& e, uint8_t code) {
  pc::Regs r;
  r.ax = uint16_t(0x4C00 | code);
  e.machine.intr(0x21, r);
  // The throw makes sure control never returns, as [[noreturn]] requires.
  throw pc::ProgramExit{code};  // DOS does not come back
}

void reset_game_state(Engine& e) {
  GameState& g = e.g;
  const FlowTable& flow = e.table.flow;
  g.params = e.table.physics.default_params;
  BallState& b = g.balls;
  b.ball_active[0] = 1;
  b.ball_x[0] = flow.start_up.initial_ball.x;
  b.ball_y[0] = flow.start_up.initial_ball.y;
  b.ball_vx[0] = flow.start_up.initial_ball.vx;
  reset_player_blocks(g, flow.players.block_start);
  // Only as many bytes as both arrays hold are copied; the rest of the state's array stays as it
  // was.
  const size_t attract = std::min(flow.start_up.attract_lamps.size(), g.attract_lamps.size());
  std::copy_n(flow.start_up.attract_lamps.begin(), attract, g.attract_lamps.begin());
  const size_t palette = std::min(flow.start_up.palette.size(), g.palette.size());
  std::copy_n(flow.start_up.palette.begin(), palette, g.palette.begin());
}

void read_launch_parameters(Engine& e) {
  std::array<uint8_t, kPspBytes> psp{};
  e.machine.read_linear(uint32_t(psp_segment(e)) << 4, psp.data(), kPspBytes);
  switch (parse_command_tail(psp.data(), e.table.flow, e.g)) {
    // dos_exit throws, so the refused case never falls into the next one.
    case TailOutcome::kRefused: dos_print(e, e.table.flow.launch.refusal); dos_exit(e, 0);
    case TailOutcome::kPlayWithoutDriver: dos_print(e, "Music not connected"); break;
    case TailOutcome::kPlay:
    case TailOutcome::kTestGame: break;
  }
}

void attract_scroll(Engine& e) {
  GameState& g = e.g;
  // The view scrolls one row per frame. Each frame also refreshes the attract lamps and runs the
  // attract hook, and attract_counter counts those frames.
  for (uint16_t offset = gfx::kRowBytes; offset < kAttractEnd; offset += gfx::kRowBytes) {
    flip_to_view_row(e, int16_t(offset / gfx::kRowBytes));
    wait_frame(e);
    gfx::update_lamps(e.machine, e.gfx, g.attract_lamps);
    run_hook(e.table.flow.start_up.attract_hook, e);
    ++g.attract_counter;
  }
}

void start_up(Engine& e) {
  GameState& g = e.g;
  const FlowTable& flow = e.table.flow;
  pc::Machine& m = e.machine;
  // The mode is saved before init_video changes it, so restore_video_mode can bring it back.
  g.saved_video_mode = bios_video_mode(e);
  if (flow.start_up.joystick) probe_joystick(e);
  gfx::init_video(m, e.gfx);
  install_interrupt_handlers(e);
  load_picture(e);
  const std::span<const uint8_t> picture(g.picture, kPictureSize);
  flip_to_view_row(e, 0);
  gfx::select_draw_page(m, e.gfx, 0);
  gfx::copy_picture_to_page(m, e.gfx, picture);
  gfx::select_draw_page(m, e.gfx, 2);
  gfx::copy_picture_to_page(m, e.gfx, picture);
  // Colours 211 to 230 become 42 in the memory copy only, after both pages were filled, so the
  // pages keep the art.
  gfx::clear_panel(m, e.gfx, gfx::kPanelTopColour, gfx::kPanelColour);
  if (!g.demo) draw_status_line(e);
  clear_flipper_art(g);
  flip_to_view_row(e, 0);
  fade_palette_in(e);
  show_flippers_at_rest(e);
  flip_to_view_row(e, 0);
  show_flippers_at_rest(e);
  run_hook(flow.start_up.hook, e);
  // The counter is reset after the start hook, so it counts only attract frames.
  g.attract_counter = 0;
  if (g.driver_present && g.music_on) music_on(e);
  attract_scroll(e);
  // In demo mode the start message shows only when the table asks for it.
  if (!g.demo || flow.start_up.start_message_in_demo) {
    show_message(e, flow.start_up.start_message, kFontMedium, style::kHold,
                 message_at(flow.start_up.start_message_row));
  }
}

void table_main(Engine& e) {
  reset_game_state(e);
  read_launch_parameters(e);
  start_up(e);
  run_hook(e.table.flow.start_up.after_start_message, e);
  // The view is left at row 177 once the attract scroll has run.
  e.g.view_row = kViewAfterAttract;
  main_loop(e);
}

}  // namespace engine
