// table1's rules on a small fixture table: a picture with table1's trigger and kicker colours at
// their places on a plain floor, tiny sprites for the lamps and the animation frames (each
// frame one colour: 100 + its number), a recording music driver, and a log of the messages
// shown. The machine has its VGA in the table mode; no interrupt handler is installed, so frame
// waits poll the retrace.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/state.h"
#include "tables/table1/player_state.h"
#include "tables/table1/profile.h"
#include "tables/table1/tests/table1_machine.h"

namespace table1::test {

constexpr uint8_t kFloor = 20;
constexpr uint8_t kFrameColourBase = 100;  // animation frame n is painted in 100 + n

// The fixture's data, owned here; data() points into it.
struct FixtureData {
  FixtureData();
  FixtureData(const FixtureData&) = delete;
  FixtureData& operator=(const FixtureData&) = delete;
  Table1Data data() const;

  std::vector<uint8_t> picture, palette, ball;
  std::vector<uint8_t> plunger, banner, locked_ball;
  std::vector<std::vector<uint8_t>> sprites;  // every other sprite's storage
  std::vector<const uint8_t*> flipper_frames, digits, lamp_images;
  std::vector<std::vector<uint16_t>> shapes;
  std::vector<const uint16_t*> left_shapes, right_shapes;
  std::vector<uint16_t> speaker_storage;
  std::vector<const uint16_t*> speaker_tables;
  std::vector<const uint8_t*> crystal, book, bonepile;
  std::vector<int16_t> crystal_script, book_script, bonepile_script_2, bonepile_script_3;
  std::vector<uint8_t> lightning_curve;
  Table1Data view;
};

// A message as show_message built it: its dot list.
using Dots = std::vector<uint16_t>;

struct HasFixtureData {
  FixtureData fixture;
};

class Table1Test : public ::testing::Test, protected HasFixtureData, protected Table1Machine {
 protected:
  Table1Test();

  // The ball that a handler sees, at (x, y) on a level.
  void ball_at(int16_t x, int16_t y, int16_t vx = 0, int16_t vy = 0, uint8_t level = 0);
  // Runs the colour's handler through the dispatcher, as the ball drawing does.
  void hit(uint8_t colour);
  uint8_t lamp(int n) { return engine::lamp_state(g, n); }
  uint32_t score() const;
  void set_score(uint32_t s);
  Player player() { return Player(g); }

  // The dot list a message would have, with a number appended in the large font (as the
  // bonus count shows totals) when `number` is not empty.
  Dots dots_of(const std::string& text, uint8_t font, uint16_t start,
               const std::string& number = "", uint16_t number_at = 0);
  // The messages shown since the test began, each as its dots one frame after it was shown
  // (with what was appended to it).
  const std::vector<Dots>& messages() const { return message_log; }
  bool showed(const std::string& text, uint8_t font, uint16_t start,
              const std::string& number = "", uint16_t number_at = 0);

  // A pixel of video memory at page position (x, y) of the page at `base`.
  uint8_t page_pixel(uint16_t base, int x, int y);
  std::array<uint8_t, 3> dac(uint8_t index);

  // Sound effects started at once through the driver, in order.
  std::vector<int> effects_started;

  std::vector<uint8_t> picture;  // the collision copy

 private:
  void record_message();
  std::vector<Dots> message_log;
  bool message_fresh = false;
};

}  // namespace table1::test
