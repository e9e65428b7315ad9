/*
 * Keeps one record per player and swaps them through the live player block. reset_player_blocks
 * loads the start block into the live block and copies it into every record. change_player saves
 * the live block into the current player's record, loads the incoming player's record, and
 * rewrites its lamp states so they are redrawn. start_hit_lamp_flash tracks a single flashing hit
 * lamp and returns the previous one to on.
 */
#include "engine/player_block.h"

#include <algorithm>

namespace engine {
namespace {

constexpr uint8_t kShownA = 5;
constexpr uint8_t kShownB = 6;
constexpr int kSpriteLamps = 50;  // of the tables whose palette lamps follow from lamp 51
// States that palette lamps take for on and state 2 after a player change, on tables using
// kSpriteAndPaletteLamps.
constexpr uint8_t kPaletteDim = 0xFD;
constexpr uint8_t kPaletteBright = 0xFE;

// A palette lamp's glow steps (3 to 99) pass through 5 and 6: only its steady states change.
uint8_t redrawn_state(int lamp, uint8_t state, LampRefresh refresh) {
  // Lamps above kSpriteLamps get on mapped to kPaletteDim and 2 mapped to kPaletteBright. Other
  // lamps get 5 mapped back to on and 6 back to 2. Every other state passes through unchanged.
  if (refresh == LampRefresh::kSpriteAndPaletteLamps && lamp > kSpriteLamps) {
    if (state == kLampOn) return kPaletteDim;
    if (state == 2) return kPaletteBright;
    return state;
  }
  if (state == kShownA) return kLampOn;
  if (state == kShownB) return 2;
  return state;
}

}  // namespace

void start_hit_lamp_flash(GameState& g, uint8_t lamp, uint8_t state, uint8_t frames) {
  // hit_lamp 0 means none. A different lamp that is already flashing is set to on before the new
  // one takes over, while flashing the same lamp again just restarts its state and frame count.
  if (g.hit_lamp != 0 && g.hit_lamp != lamp) lamp_state(g, g.hit_lamp) = kLampOn;
  lamp_state(g, lamp) = state;
  g.hit_lamp = lamp;
  g.hit_lamp_frames = frames;
}

void reset_player_blocks(GameState& g, std::span<const uint8_t> start_block) {
  // Copies only as many bytes as both spans hold, so a shorter start block leaves the tail of the
  // live block as it was. Every record then gets the whole live block.
  const size_t n = std::min(start_block.size(), g.player_block.size());
  std::copy_n(start_block.begin(), n, g.player_block.begin());
  for (PlayerBlock& record : g.player_records) record = g.player_block;
}

void save_live_player(GameState& g, int block_size) {
  // current_player counts from 1, so player 1 uses record 0. Only block_size bytes are copied.
  std::copy_n(g.player_block.begin(), block_size,
              g.player_records[size_t(g.current_player - 1)].begin());
}

void change_player(GameState& g, int block_size, uint8_t incoming, LampRefresh refresh) {
  // The save must come before current_player changes, or the live block would land in the incoming
  // player's record.
  save_live_player(g, block_size);
  g.current_player = incoming;
  std::copy_n(g.player_records[size_t(incoming - 1)].begin(), block_size, g.player_block.begin());
  // Byte 0 is the scheduler counter, not a lamp.
  const std::span<uint8_t> lamps = live_lamps(g).first(size_t(block_size - kLampTableAt));
  // The scan stops at kLampTableEnd or at the end of the span, whichever comes first, and the lamp
  // number passed on is the index within live_lamps.
  for (size_t lamp = 1; lamp < lamps.size() && lamps[lamp] != kLampTableEnd; ++lamp) {
    lamps[lamp] = redrawn_state(int(lamp), lamps[lamp], refresh);
  }
}

}  // namespace engine
