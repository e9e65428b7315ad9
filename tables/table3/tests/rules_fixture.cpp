/*
 * Builds table3's rules fixture. FixtureData paints small areas of each of table3's trigger
 * colours into the fixture picture, and takes the upper flipper shapes from the fixture's art.
 * Table3Test starts the rules with run-out cooldowns and attract_counter set to 1. hold_calls
 * measures how long a holding handler keeps the ball. showing checks the running message against
 * one freshly drawn.
 */
#include "tables/table3/tests/rules_fixture.h"

#include "engine/messages.h"
#include "graphics/dot_fonts.h"
#include "tables/table3/rows.h"

namespace table3::test {
namespace {

// A few pixels of each of table3's switches and slingshots at their places.
constexpr engine::test::Area kAreas[] = {
    {0xB8, 69, 300, 72, 303},   {0xB8, 200, 300, 203, 303}, {0xF0, 16, 121, 20, 125},
    {0xF0, 212, 122, 215, 125}, {0xF1, 28, 132, 30, 134},   {0xF1, 16, 208, 18, 210},
    {0xF2, 37, 30, 38, 31},     {0xF3, 38, 184, 40, 187},   {0xF4, 64, 73, 66, 75},
    {0xF4, 225, 65, 227, 68},   {0xF5, 14, 17, 16, 19},     {0xF6, 18, 321, 20, 323},
    {0xF6, 269, 307, 271, 309}, {0xF7, 40, 302, 47, 302},   {0xF8, 227, 84, 229, 86},
    {0xF9, 39, 108, 40, 109},   {0xFA, 47, 101, 49, 103},   {0xFB, 230, 174, 230, 174},
    {0xFC, 231, 175, 233, 177}, {0xFD, 43, 374, 43, 376},   {0xFD, 250, 372, 250, 374},
    {0xFE, 244, 27, 246, 29},
};

}  // namespace

FixtureData::FixtureData() : FixtureTable(kAreas, table3::rows().graphics, kLamps, 3) {
  view.upper_flipper_shapes = art.shapes_of(2);
}

Table3Test::Table3Test() : RulesTest(make_profile, engine::test::Cooldown::kRunOut) {
  g.attract_counter = 1;
}

// The first hit is the arrival and is not counted. Each later hit first clears ball_moved_by_rule
// and is counted until the ball's position changes, capped at 1000 calls. The Minotaur hole, for
// example, returns 50.
int Table3Test::hold_calls(uint8_t colour) {
  const int16_t x = g.cur_x, y = g.cur_y;
  hit(colour);
  int calls = 0;
  while (g.cur_x == x && g.cur_y == y && calls < 1000) {
    g.ball_moved_by_rule = 0;
    hit(colour);
    ++calls;
  }
  return calls;
}

bool Table3Test::showing(const std::string& text, uint8_t font, uint8_t effect, uint16_t start,
                         const std::vector<Appended>& appended) {
  // The expected message, with any appended text, is drawn on a scratch engine. It must match the
  // live dots from the current point to the end, and the live message style must match too.
  const engine::test::Dots want = dots_shown_by([&](engine::Engine& scratch) {
    engine::show_message(scratch, text, font, effect, start);
    for (const Appended& a : appended) {
      if (a.large) {
        gfx::append_dots_large(scratch.gfx, a.text, a.at);
      } else {
        gfx::append_dots_medium(scratch.gfx, a.text, a.at);
      }
    }
  });
  return g.message_style == effect && engine::test::dots_until_end(g) == want;
}

}  // namespace table3::test
