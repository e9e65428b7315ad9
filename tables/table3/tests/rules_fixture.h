// table3's rules on a small fixture table: a plain floor with table3's trigger colours at their
// places, tiny sprites for the lamps, flippers and digits, and the machine's VGA in the table
// mode (no interrupt handler: frame waits poll the retrace).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/testing/art_kit.h"
#include "engine/testing/test_machine.h"
#include "tables/table3/player_state.h"
#include "tables/table3/profile.h"

namespace table3::test {

// The fixture's data, owned here; view points into it.
struct FixtureData {
  FixtureData();
  std::vector<uint8_t> picture, palette;
  engine::test::FixtureArt art{3, kLamps, 3};
  Table3Data view;
};

struct HasFixtureData {
  FixtureData fixture;
};

// Text appended to a message: in the large font (else the medium one) at a window position.
struct Appended {
  std::string text;
  bool large;
  uint16_t at;
};

class Table3Test : public ::testing::Test,
                   protected HasFixtureData,
                   protected engine::test::TableMachine<Table3Rules> {
 protected:
  Table3Test();

  // The ball that a handler sees, at (x, y) on a level.
  void ball_at(int16_t x, int16_t y, int16_t vx = 0, int16_t vy = 0, uint8_t level = 0);
  // Runs the colour's handler and the common tail through the dispatcher, as the ball drawing
  // does, with the cooldown run out.
  void hit(uint8_t colour);
  // Calls of a holding handler until the ball is let go; the later calls counted.
  int hold_calls(uint8_t colour);
  uint8_t lamp(int n) { return engine::lamp_state(g, n); }
  uint32_t score() const;
  void set_score(uint32_t s);
  Player player() { return Player(g); }
  // Whether the running message is this text in this font and effect at this place.
  bool showing(const std::string& text, uint8_t font, uint8_t effect, uint16_t start,
               const std::vector<Appended>& appended = {});

  std::vector<uint8_t> picture;  // the collision copy
};

}  // namespace table3::test
