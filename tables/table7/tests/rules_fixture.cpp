/*
 * Builds the rules tests' fixture table and the helpers that check the screen. FixtureData lays
 * seven areas (kickers and gate floor) and the gate's pixel list over the shared fixture table.
 * Table7Test starts the rules with run-out cooldowns and one player. Its helpers draw the expected
 * message on a scratch engine and compare those dots with the live engine's.
 */
#include "tables/table7/tests/rules_fixture.h"

#include <array>

#include "graphics/dot_fonts.h"
#include "graphics/score_panel.h"
#include "tables/table7/rows.h"

namespace table7::test {
namespace {

// Two pop bumpers above row 200 and a slingshot on each side below it; the gate's floor.
constexpr engine::test::Area kAreas[] = {
    {0xCF, 100, 60, 110, 70},   {0xD2, 200, 60, 210, 70}, {0xCF, 40, 300, 50, 320},
    {0xCF, 250, 300, 260, 320}, {192, 230, 3, 241, 3},    {27, 294, 81, 295, 81},
    {157, 300, 81, 301, 81},
};

}  // namespace

FixtureData::FixtureData() : FixtureTable(kAreas, table7::rows().graphics, kLamps) {
  // Six pairs, x 230-231 up to 240-241, exactly cover the 192 floor area on row 3.
  for (int x = 230; x < 242; x += 2) gate.push_back(uint16_t(3 * 320 + x));
  // These two pairs cover the one-row areas at x 294-295 and 300-301 on row 81.
  gate.push_back(uint16_t(81 * 320 + 294));
  gate.push_back(uint16_t(81 * 320 + 300));
  // The view holds a span into gate, so gate must not grow after this.
  view.gate_pixels = gate;
}

Table7Test::Table7Test() : RulesTest(make_profile, engine::test::Cooldown::kRunOut) {
  g.attract_counter = 1;
  g.players = 1;
}

bool Table7Test::showing(const std::string& text, uint8_t effect, uint8_t font, int row) {
  const engine::test::Dots want = dots_shown_by([&](engine::Engine& scratch) {
    engine::show_message(scratch, text, font, effect, engine::message_at(row));
  });
  // The empty check keeps text that draws no dots from matching a blank screen.
  return g.message_style == effect && !want.empty() && engine::test::dots_until_end(g) == want;
}

bool Table7Test::showing_with_number(const std::string& text, int row, uint32_t number) {
  std::array<char, 13> digits{' '};
  gfx::format_score(number, digits);
  const engine::test::Dots want = dots_shown_by([&](engine::Engine& scratch) {
    engine::show_message(scratch, text, engine::kFontLarge, engine::style::kBreakUp,
                         engine::message_at(row));
    gfx::append_dots_large(scratch.gfx, digits.data(), engine::message_at(150, 80));
  });
  // Unlike showing, the message style is not compared, only the dots.
  return engine::test::dots_until_end(g) == want;
}

}  // namespace table7::test
