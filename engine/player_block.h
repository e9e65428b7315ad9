// The live PlayerBlock as the engine and the rules reach it: the 32-bit score at byte 1, the
// LampTable from byte 5, and the four players' save records.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/flow_table.h"
#include "engine/state.h"

namespace engine {

constexpr uint8_t kLampOn = 1;  // state 1: image A now (the state a flash returns to)
constexpr uint8_t kLampTableEnd = 0xFF;

// A little-endian 16-bit field inside the PlayerBlock's bytes.
class Word {
 public:
  constexpr explicit Word(uint8_t* at) : at_(at) {}
  constexpr operator uint16_t() const { return uint16_t(at_[0] | at_[1] << 8); }
  constexpr Word& operator=(uint16_t v) {
    at_[0] = uint8_t(v);
    at_[1] = uint8_t(v >> 8);
    return *this;
  }
  constexpr Word& operator+=(int d) { return *this = uint16_t(*this + d); }

 private:
  uint8_t* at_;
};

// The base of a table's own PlayerBlock fields (the Player class datac makes from the table's
// layout): the live block or one being built.
class PlayerFields {
 public:
  explicit PlayerFields(GameState& g) : b_(g.player_block.data()) {}
  constexpr explicit PlayerFields(uint8_t* block) : b_(block) {}

 protected:
  template <size_t N>
  constexpr std::span<uint8_t, N> bytes(int at) {
    return std::span<uint8_t, N>(b_ + at, N);
  }

  uint8_t* b_;
};

// Lamp states of lamps first..last, for writing a table's start and attract LampTables.
struct LampRun {
  int first, last;
  uint8_t state;
};

// A LampTable of `lamps` lamps: counter 1, the runs, every other lamp 0, the end marker.
constexpr void write_lamp_table(uint8_t* table, int lamps, std::span<const LampRun> runs) {
  table[0] = 1;
  for (const LampRun& run : runs)
    for (int lamp = run.first; lamp <= run.last; ++lamp) table[lamp] = run.state;
  table[lamps + 1] = kLampTableEnd;
}

// A LampTable of its own (a table's attract lamps) of `Lamps` lamps.
template <int Lamps>
constexpr std::array<uint8_t, Lamps + 2> lamp_table(std::span<const LampRun> runs) {
  std::array<uint8_t, Lamps + 2> t{};
  write_lamp_table(t.data(), Lamps, runs);
  return t;
}

// A table's start PlayerBlock: score 0, its start LampTable of `Lamps` lamps, and its own
// fields as set_fields writes them into the block.
template <size_t Size, int Lamps, class SetFields>
constexpr std::array<uint8_t, Size> start_player_block(std::span<const LampRun> start_lamps,
                                                       SetFields set_fields) {
  std::array<uint8_t, Size> block{};
  write_lamp_table(block.data() + kLampTableAt, Lamps, start_lamps);
  set_fields(block.data());
  return block;
}

inline uint32_t read_le32(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

constexpr void write_le32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = uint8_t(v >> (8 * i));
}

// A little-endian 32-bit field inside the PlayerBlock's bytes.
class Long {
 public:
  constexpr explicit Long(uint8_t* at) : at_(at) {}
  operator uint32_t() const { return read_le32(at_); }
  constexpr Long& operator=(uint32_t v) {
    write_le32(at_, v);
    return *this;
  }
  Long& operator+=(uint32_t d) { return *this = uint32_t(*this + d); }

 private:
  uint8_t* at_;
};

inline uint32_t player_score(const GameState& g) { return read_le32(&g.player_block[kScoreAt]); }
inline void set_player_score(GameState& g, uint32_t score) {
  write_le32(&g.player_block[kScoreAt], score);
}
inline void add_to_score(GameState& g, uint32_t award) {
  set_player_score(g, player_score(g) + award);
}
// An award from a hook inside the timer interrupt, which must not draw: the main loop shows the
// new score.
inline void award_from_hook(GameState& g, uint32_t award) {
  add_to_score(g, award);
  g.score_redraw = true;
}
// A player's score as the save record holds it (player 1 to 4).
inline uint32_t saved_score(const GameState& g, int player) {
  return read_le32(&g.player_records[size_t(player - 1)][kScoreAt]);
}

// The live LampTable: byte 0 the scheduler counter, lamp n at index n, 0xFF after the last.
inline std::span<uint8_t> live_lamps(GameState& g) {
  return std::span<uint8_t>(g.player_block).subspan(kLampTableAt);
}
inline uint8_t& lamp_state(GameState& g, int lamp) { return live_lamps(g)[size_t(lamp)]; }
inline void set_lamp(GameState& g, int lamp, uint8_t state) { lamp_state(g, lamp) = state; }
inline void set_lamps(GameState& g, int first, int last, uint8_t state) {
  for (int lamp = first; lamp <= last; ++lamp) set_lamp(g, lamp, state);
}

// Lights a lamp for a number of frames, after which the main loop puts it back to state 1. A
// flash still pending is put back to state 1 first, so that no lamp stays lit.
void start_hit_lamp_flash(GameState& g, uint8_t lamp, uint8_t state, uint8_t frames);

// The start of a game: every block (live and the four records) from the table's start block.
void reset_player_blocks(GameState& g, std::span<const uint8_t> start_block);
// Copies the live block into the current player's record.
void save_live_player(GameState& g, int block_size);
// The player change: save the outgoing player, load the incoming one, and mark the lamps shown
// to be drawn again.
void change_player(GameState& g, int block_size, uint8_t incoming,
                   LampRefresh refresh = LampRefresh::kShownLamps);

}  // namespace engine
