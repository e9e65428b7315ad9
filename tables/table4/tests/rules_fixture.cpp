/*
 * Builds the fixture table that table4's rule tests run on, along with helpers that read the
 * running message and rate sound. FixtureData paints small patches of each trigger and kicker
 * colour at table4's places and fills one solid image per spinner frame. Table4Test builds the
 * rules through make_profile with the kRunOut cooldown setting.
 */
#include "tables/table4/tests/rules_fixture.h"

#include "engine/messages.h"
#include "tables/table4/rows.h"

namespace table4::test {
namespace {

// A few pixels of each of table4's switches, bumpers and slingshots at their places.
constexpr engine::test::Area kAreas[] = {
    {0xD0, 60, 120, 62, 122},   {0xD2, 60, 310, 62, 312},   {0xF2, 37, 109, 38, 113},
    {0xF2, 286, 121, 286, 125}, {0xF3, 35, 315, 35, 320},   {0xF3, 272, 313, 272, 318},
    {0xF4, 109, 59, 109, 71},   {0xF4, 207, 59, 207, 71},   {0xF5, 280, 212, 288, 219},
    {0xF6, 76, 160, 89, 164},   {0xF7, 247, 163, 255, 164}, {0xF8, 255, 142, 262, 144},
    {0xF9, 262, 125, 268, 126}, {0xFA, 233, 131, 242, 138}, {0xFB, 40, 164, 54, 168},
    {0xFC, 11, 364, 11, 373},   {0xFC, 290, 364, 290, 373}, {0xFD, 56, 43, 68, 60},
    {0xFE, 251, 44, 262, 60},
};

}  // namespace

// The spinner test expects each image to cover x 28 to 59 and y 148 to 173.
FixtureData::FixtureData() : FixtureTable(kAreas, table4::rows().graphics, 50) {
  for (int n = 0; n < kSpinnerImages; ++n) {
    spinner[size_t(n)] =
        engine::test::planar(28, 148, 8, 26, engine::test::solid(uint8_t(kSpinnerColour + n)));
    // view keeps raw pointers into spinner's vectors, so those vectors must not be resized or
    // reassigned afterwards.
    view.spinner_frames[size_t(n)] = spinner[size_t(n)].data();
  }
}

Table4Test::Table4Test() : RulesTest(make_profile, engine::test::Cooldown::kRunOut) {}

// The wanted message is drawn into a scratch engine. Font and start matter only through the dots
// it produces, and the effect is compared separately.
bool Table4Test::showing(const std::string& text, uint8_t font, uint8_t effect, uint16_t start) {
  const engine::test::Dots want = dots_shown_by(
      [&](engine::Engine& scratch) { engine::show_message(scratch, text, font, effect, start); });
  return g.message_style == effect && engine::test::dots_until_end(g) == want;
}

// Only sweep 0 is read; a zero counter means no slide is running.
std::pair<uint16_t, uint8_t> Table4Test::slide() const {
  const engine::RateSweep& s = g.rate_sound.sweeps[0];
  if (s.counter == 0) return {0, 0};
  return {g.rate_sound.playback_rate, s.effect};
}

}  // namespace table4::test
