// table2's rules on a small fixture table: a picture with table2's kicker colours at their
// places on a plain floor, tiny sprites for the lamps and flippers, and the upper flipper's
// walls as one point per position. The machine has its VGA in the table mode; no interrupt
// handler is installed, so frame waits poll the retrace.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/state.h"
#include "engine/testing/test_machine.h"
#include "tables/table2/player_state.h"
#include "tables/table2/profile.h"

namespace table2::test {

constexpr uint8_t kFloor = 20;

// The fixture's data, owned here; view points into it.
struct FixtureData {
  FixtureData();
  FixtureData(const FixtureData&) = delete;
  FixtureData& operator=(const FixtureData&) = delete;

  std::vector<uint8_t> picture, palette, ball;
  std::vector<uint8_t> plunger, banner, locked_ball;
  std::vector<std::vector<uint8_t>> sprites;
  std::vector<const uint8_t*> flipper_frames, digits, lamp_images;
  std::vector<std::vector<uint16_t>> shapes;
  std::vector<const uint16_t*> left_shapes, right_shapes, upper_shapes;
  std::vector<uint16_t> speaker_storage;
  std::vector<const uint16_t*> speaker_tables;
  Table2Data view;
};

struct HasFixtureData {
  FixtureData fixture;
};

using Table2Machine = engine::test::TableMachine<Table2Rules>;
using Dots = std::vector<uint16_t>;

class Table2Test : public ::testing::Test, protected HasFixtureData, protected Table2Machine {
 protected:
  Table2Test();

  // The ball that a handler sees, at (x, y) on a level.
  void ball_at(int16_t x, int16_t y, int16_t vx = 0, int16_t vy = 0, uint8_t level = 0);
  // Runs the colour's handler through the dispatcher, as the ball drawing does.
  void hit(uint8_t colour);
  uint8_t lamp(int n) { return engine::lamp_state(g, n); }
  uint32_t score() const;
  void set_score(uint32_t s);
  Player player() { return Player(g); }

  // The running message is this text (font 0 or 1 centred on a view row), with the value the
  // handlers append below it when `value` is given.
  bool showing(const std::string& text, uint8_t font, int row);
  bool showing(const std::string& text, uint8_t font, int row, uint32_t value, int x = 80);
  std::array<uint8_t, 3> dac(uint8_t index);
  // Messages shown since the test began.
  int messages_shown = 0;

  std::vector<uint8_t> picture;  // the collision copy
  Table2Rules& r = rules;

 private:
  Dots dots_of(const std::string& text, uint8_t font, int row, const uint32_t* value, int x);
};

}  // namespace table2::test
