/*
 * Ends the program in a fixed order. It fades the palette, stops the driver's effects and music,
 * restores the video mode and the interrupt vectors, then stores the live player into its record.
 * Only after that, and only when the driver is present, does it write the score mailbox and exit
 * with 0.
 */
#include "engine/shutdown.h"

#include "engine/flow_table.h"
#include "engine/interrupts.h"
#include "engine/palette_fade.h"
#include "engine/player_block.h"
#include "engine/sound.h"
#include "engine/start_up.h"
#include "engine/state.h"
#include "engine/table_profile.h"
#include "platform/machine.h"

namespace engine {

void restore_video_mode(Engine& e) {
  pc::Regs r;
  r.ax = e.g.saved_video_mode;  // AH 00h: set mode
  e.machine.intr(0x10, r);
}

void write_score_mailbox(Engine& e) {
  const GameState& g = e.g;
  const pc::FarPtr area = g.launcher_area;
  e.machine.poke(area.seg, area.off, 'S');
  e.machine.poke(area.seg, uint16_t(area.off + 1), 'C');
  // Layout: 'S', 'C', then each player's four score bytes as the record stores them, players 1 to
  // 4, which gives 2 + 16 = 18 bytes.
  for (int p = 0; p < kPlayers; ++p)
    for (int i = 0; i < 4; ++i)
      e.machine.poke(area.seg, uint16_t(area.off + 2 + 4 * p + i),
                     g.player_records[p][kScoreAt + i]);
}

void shutdown(Engine& e) {
  fade_palette_out(e);
  if (e.g.driver_present) {
    stop_effect_channels(e);
    music_on(e);
    music_final_stop(e);
  }
  restore_video_mode(e);
  remove_interrupt_handlers(e);
  // This must come before the mailbox, which reads only the save records and not the live block.
  save_live_player(e.g, int(e.table.flow.players.block_start.size()));
  if (e.g.driver_present) write_score_mailbox(e);
  dos_exit(e, 0);
}

}  // namespace engine
