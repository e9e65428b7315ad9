/*
 * Builds the fixture table for table2's rule tests and lets a test compare what is on screen with
 * a message drawn fresh. FixtureData gives the upper flipper ten one-pixel positions. Table2Test
 * stores itself in current_test so that the message hook can count messages and call
 * delay_mode_second. The hook is a capture-less lambda, so it has no other way to reach the test.
 */
#include "tables/table2/tests/rules_fixture.h"

#include "engine/messages.h"
#include "tables/table2/awards.h"
#include "tables/table2/devil_moon.h"
#include "tables/table2/rows.h"

namespace table2::test {
namespace {

// The kickers at their places, and the gate line's floor.
constexpr engine::test::Area kAreas[] = {
    {0xD0, 235, 14, 269, 48},  {0xD0, 78, 65, 106, 93},  {0xD1, 31, 61, 59, 89},
    {0xD2, 61, 20, 89, 48},    {0xD0, 55, 297, 77, 333}, {0xD0, 215, 298, 237, 334},
    {173, 294, 291, 313, 304},
};

Table2Test* current_test = nullptr;

}  // namespace

FixtureData::FixtureData() : FixtureTable(kAreas, table2::rows().graphics, 45) {
  // Position p ends on the pixel at row 100, column 240 + 2p, so position 9 is offset 100*320 +
  // 258 = 32258.
  for (int p = 0; p < 10; ++p) upper_shapes.push_back({1, uint16_t(100 * 320 + 240 + 2 * p)});
  for (const auto& shape : upper_shapes) upper_shape_lists.push_back(shape.data());
  // view reads the shapes through these raw pointers, so both vectors must outlive it.
  view.upper_flipper_shapes = upper_shape_lists;
}

Table2Test::Table2Test() : RulesTest(make_profile) {
  // The last test constructed is the one the hook counts for.
  current_test = this;
  profile.effects.after_show_message = [](engine::Engine& engine) {
    ++current_test->messages_shown;
    delay_mode_second(engine);
  };
}

Dots Table2Test::dots_of(const std::string& text, uint8_t font, int row, const uint32_t* value,
                         int x) {
  return dots_shown_by([&](engine::Engine& scratch) {
    engine::show_message(scratch, text, font, 0, engine::message_at(row));
    // The value is drawn only when a pointer is given, so the text-only overload passes null.
    if (value) append_value(scratch, *value, x);
  });
}

bool Table2Test::showing(const std::string& text, uint8_t font, int row) {
  // The comparison runs on every dot from the current frame to the end of the running message.
  return engine::test::dots_until_end(g) == dots_of(text, font, row, nullptr, 0);
}

bool Table2Test::showing(const std::string& text, uint8_t font, int row, uint32_t value, int x) {
  return engine::test::dots_until_end(g) == dots_of(text, font, row, &value, x);
}

}  // namespace table2::test
