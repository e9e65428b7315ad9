/*
 * Builds table5's rules fixture: FixtureData paints four kicker-colour rectangles on the shared
 * fixture table and writes the outlane gate's two pixel lists into vectors it owns, so the view
 * can point into them. Table5Test starts the rules on that data with cooldowns that run out. Its
 * helpers put a ball slot in play and check the bonus caption by drawing the expected "TOTAL
 * BONUS" message on a scratch engine and comparing its dots with the running message.
 */
#include "tables/table5/tests/rules_fixture.h"

#include "engine/messages.h"
#include "graphics/dot_fonts.h"
#include "tables/table5/rows.h"

namespace table5::test {
namespace {

// The three pop bumpers and a slingshot.
constexpr engine::test::Area kAreas[] = {
    {0xD0, 36, 94, 50, 108},
    {0xD1, 148, 92, 162, 106},
    {0xD1, 88, 146, 102, 160},
    {0xD2, 60, 300, 70, 330},
};

}  // namespace

// The gate's lists as the table's data has them: offsets into the lower half.
FixtureData::FixtureData() : FixtureTable(kAreas, table5::rows().graphics, 50) {
  // The first entry is the count of offsets that follow: 16 points on a diagonal from (283, 304)
  // to (298, 319), one pixel down and right per step.
  gate_diagonal.push_back(16);
  for (int i = 0; i < 16; ++i)
    gate_diagonal.push_back(engine::test::shape_offset(283 + i, 304 + i));
  // 25 points, rows 295 through 319 inclusive, all in column 297.
  gate_vertical.push_back(25);
  for (int y = 295; y <= 319; ++y) gate_vertical.push_back(engine::test::shape_offset(297, y));
  // The view points into the vectors' storage, so neither vector may grow after this or the lists
  // would dangle.
  view.outlane_gate = {engine::pixel_list(gate_diagonal.data()),
                       engine::pixel_list(gate_vertical.data())};
}

Table5Test::Table5Test() : RulesTest(make_profile, engine::test::Cooldown::kRunOut) {
  g.attract_counter = 1;
}

void Table5Test::in_play(int s, int16_t x, int16_t y) {
  g.balls.ball_active[size_t(s)] = 1;
  g.balls.ball_x[size_t(s)] = x;
  g.balls.ball_y[size_t(s)] = y;
}

bool Table5Test::showing_bonus(uint32_t amount) {
  const std::string digits = std::to_string(amount);
  const engine::test::Dots want = dots_shown_by([&](engine::Engine& scratch) {
    engine::show_message(scratch, "TOTAL BONUS", engine::kFontLarge, engine::style::kBreakUp,
                         engine::message_at(120) - 10);
    // The amount is right-aligned in 11 characters: 12000 has 5 digits, so it gets 6 leading
    // spaces.
    gfx::append_dots_large(scratch.gfx, std::string(11 - digits.size(), ' ') + digits,
                           engine::message_at(150, 14));
  });
  // The dots must match and the style must also be break-up, so a caption drawn in another style
  // fails.
  return g.message_style == engine::style::kBreakUp && engine::test::dots_until_end(g) == want;
}

}  // namespace table5::test
