/*
 * Draws the outlane gate into the collision picture from the pixel lists in Table5Rules: open
 * makes the diagonal the wall and clears the vertical, and closed does the reverse.
 */
#include "tables/table5/outlane_gate.h"
#include "table5_data.h"

#include "engine/physics/picture.h"
#include "tables/table5/player_state.h"

namespace table5 {
namespace {

constexpr uint8_t kGateWall = 0xED;
constexpr uint8_t kGatePlain = 0x01;

// Each point fills its pixel and the one to its right.
void write_pairs(GameState& g, engine::PixelList points, uint8_t colour) {
  for (const uint16_t offset : points) {
    engine::set_picture_colour(g.picture, engine::kLowerHalf + offset, colour);
    engine::set_picture_colour(g.picture, engine::kLowerHalf + offset + 1, colour);
  }
}

}  // namespace

void set_outlane_gate(Engine& e) {
  const Table5Rules& r = rules(e);
  const bool open = r.outlane_gate_open == 1;
  write_pairs(e.g, r.gate.diagonal, open ? kGateWall : kGatePlain);
  write_pairs(e.g, r.gate.vertical, open ? kGatePlain : kGateWall);
  // The lamp state is open + 1: closed gives 1, kUnlit, and open gives 2, kLit.
  set_lamp(e.g, table5_data::kGateLamp, uint8_t(r.outlane_gate_open + 1));
}

void close_outlane_gate(Engine& e) {
  rules(e).outlane_gate_open = 0;
  set_outlane_gate(e);
}

}  // namespace table5
