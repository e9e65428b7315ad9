#include "engine/player_block.h"

#include <algorithm>

namespace engine {
namespace {

constexpr uint8_t kShownA = 5;
constexpr uint8_t kShownB = 6;

}  // namespace

void start_hit_lamp_flash(GameState& g, uint8_t lamp, uint8_t state, uint8_t frames) {
  if (g.hit_lamp != 0 && g.hit_lamp != lamp) lamp_state(g, g.hit_lamp) = kLampOn;
  lamp_state(g, lamp) = state;
  g.hit_lamp = lamp;
  g.hit_lamp_frames = frames;
}

void reset_player_blocks(GameState& g, std::span<const uint8_t> start_block) {
  const size_t n = std::min(start_block.size(), g.player_block.size());
  std::copy_n(start_block.begin(), n, g.player_block.begin());
  for (PlayerBlock& record : g.player_records) record = g.player_block;
}

void save_live_player(GameState& g, int block_size) {
  std::copy_n(g.player_block.begin(), block_size,
              g.player_records[size_t(g.current_player - 1)].begin());
}

void change_player(GameState& g, int block_size, uint8_t incoming) {
  save_live_player(g, block_size);
  g.current_player = incoming;
  std::copy_n(g.player_records[size_t(incoming - 1)].begin(), block_size,
              g.player_block.begin());
  // Byte 0 is the scheduler counter, not a lamp.
  for (uint8_t& state : live_lamps(g).subspan(1, size_t(block_size - kLampTableAt - 1))) {
    if (state == kLampTableEnd) break;
    if (state == kShownA) state = kLampOn;
    if (state == kShownB) state = 2;
  }
}

}  // namespace engine
