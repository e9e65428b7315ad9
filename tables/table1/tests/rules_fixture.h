// table1's rules on the shared fixture table: table1's trigger and kicker colours, tiny frames
// for the animations (each frame one colour: 100 + its number), a recording music driver, and a
// log of the messages shown.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/testing/art_kit.h"
#include "engine/testing/rules_test.h"
#include "tables/table1/player_state.h"
#include "tables/table1/profile.h"

namespace table1::test {

using engine::test::Dots;
constexpr uint8_t kFloor = engine::test::kFixtureFloor;
constexpr uint8_t kFrameColourBase = 100;  // animation frame n is painted in 100 + n

// The fixture's data, owned here; view points into it.
struct FixtureData : engine::test::FixtureTable<Table1Data> {
  FixtureData();
  std::vector<std::vector<uint8_t>> frames;
  std::vector<const uint8_t*> crystal, book, bonepile;
  std::vector<int16_t> crystal_script, book_script, bonepile_script_2, bonepile_script_3;
  std::vector<uint8_t> lightning_curve;
};

class Table1Test : public engine::test::RulesTest<Table1Rules, FixtureData> {
 protected:
  Table1Test();

  Player player() { return Player(g); }

  // The dot list a message would have, with a number appended in the large font (as the
  // bonus count shows totals) when `number` is not empty.
  Dots dots_of(const std::string& text, uint8_t font, uint16_t start,
               const std::string& number = "", uint16_t number_at = 0);
  // The messages shown since the test began, each as its dots one frame after it was shown
  // (with what was appended to it).
  const std::vector<Dots>& messages() const { return message_log; }
  bool showed(const std::string& text, uint8_t font, uint16_t start, const std::string& number = "",
              uint16_t number_at = 0);

  // A pixel of video memory at page position (x, y) of the page at `base`.
  uint8_t page_pixel(uint16_t base, int x, int y);

  // Sound effects started at once through the driver, in order.
  std::vector<int> effects_started;

 private:
  void record_message();
  std::vector<Dots> message_log;
  bool message_fresh = false;
};

}  // namespace table1::test
