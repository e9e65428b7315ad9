/*
 * Runs the table checks over the fixture description with a few extra statements after it, and
 * holds each kind of broken table to a fragment of its failure message. check_fixture compiles the
 * fixture together with an extra source named extra.desc and returns what run_checks reports, and
 * mentions looks for a fragment in any of those failures. Some faults stop the compile itself with
 * a runtime_error instead of being reported as failures.
 */
#include "datac/checks.h"

#include <gtest/gtest.h>

#include "datac/parser.h"
#include "datac/text_file.h"

namespace datac {
namespace {

// The fixture table with extra lines written after it.
std::vector<std::string> check_fixture(const std::string& extra) {
  // The fixture is loaded afresh on each call, so every case starts from the same table.
  DescriptionSource fixture = load_description(DATA_FIXTURE);
  // The extra source comes after the fixture, so its statements are compiled after the fixture's
  // and can paint over them.
  Model m = compile_description({fixture, {"extra.desc", extra, "."}}, {DATA_FONT_DIR});
  return run_checks(m);
}

// Matching a substring lets a case give only a telling part of a message, such as "wall too thin
// at (" without its coordinates.
bool mentions(const std::vector<std::string>& failures, const std::string& text) {
  for (const std::string& f : failures)
    if (f.find(text) != std::string::npos) return true;
  return false;
}

TEST(Checks, TheFixtureTablePasses) {
  std::vector<std::string> failures = check_fixture("");
  // The message after << is only evaluated when the expectation fails, which is when failures
  // holds at least one entry, so front() has something to read.
  EXPECT_TRUE(failures.empty()) << failures.front();
}

TEST(Checks, ABrokenTableFailsNamingTheFeatureAndThePixel) {
  struct Case {
    const char* extra;
    const char* message;
  };
  const Case cases[] = {
      {"pixel rollover 151 60\n",
       "feature 'rollover' (colour 199): the colour also occurs at (151, 60)"},
      {"pixel wall 150 60\n", "feature 'rollover' (colour 199): pixel (150, 60) is colour 232"},
      {"rect floor 60 164 63 164\n", "feature 'target' (colour 243): pixel (60, 164) is colour 60"},
      {"pixel bumper 120 120\n",
       "feature 'bumper' (colour 208): the colour also occurs at (120, 120)"},
      {"rect floor 146 100 150 140\n",
       "feature 'bumper' (colour 208): its pixels span (151, 106) to (174, 134)"},
      {"pixel 255 10 200\n", "forbidden colour 255 in the picture at (10, 200)"},
      {"sprite bad linear 8 8 4 4\n pixel 250 1 2\nend\n",
       "forbidden colour 250 in sprite 'bad' at (1, 2)"},
      {"pixel 245 30 30\n", "colour 245 at (30, 30) lies in the trigger band of the table level"},
      {"pixel 209 30 30\n", "colour 209 at (30, 30) lies in the kicker band"},
      {"rect flipper_left_art 10 10 11 11\n",
       "colour 211 at (10, 10) lies outside its confining rectangles"},
      {"line wall 100 100 130 130\n", "wall too thin at ("},
      {"sprite off planar 200 0 4 2\nend\nsprite on planar 200 0 4 2\nend\nlamp 3 off on at 200 "
       "0\n",
       "lamp 3: y 0 would draw on the score panel"},
      {"sprite off planar 200 40 4 2\nend\nsprite on planar 200 40 4 2\nend\nlamp 3 off on at 202 "
       "40\n",
       "lamp 3: image 'off' stands at (200, 40), not (202, 40)"},
      {"sprite off planar 200 40 8 2\nend\nsprite on planar 200 40 8 2\nend\nlamp 3 off on at 200 "
       "40 size 4 2\n",
       "lamp 3: image 'off' is 8 x 2, not 4 x 2"},
      {"sprite copy planar 100 200 16 8 same\n base picture\n pixel 1 3 3\nend\n",
       "sprite 'copy' differs from the picture at (103, 203)"},
  };
  // Each case compiles its own fresh fixture, so one case's extra lines never reach another's.
  for (const Case& c : cases)
    EXPECT_TRUE(mentions(check_fixture(c.extra), c.message)) << "expected: " << c.message;
}

TEST(Checks, AMisalignedLampStopsTheCompile) {
  // A planar sprite at x 202, which is not a multiple of 4, is refused while compiling, so
  // check_fixture throws before any check runs.
  EXPECT_THROW(check_fixture("sprite off planar 202 40 4 2\nend\n"), std::runtime_error);
}

TEST(Checks, APanelLampIsAcceptedWhenDeclaredSo) {
  // This is the same lamp at y 0 that fails as drawing on the score panel, accepted here because
  // its line ends in panel.
  std::vector<std::string> failures = check_fixture(
      "sprite off planar 200 0 4 1\nend\nsprite on planar 200 0 4 1\nend\nlamp 3 off on at 200 0 "
      "panel\n");
  EXPECT_TRUE(failures.empty()) << failures.front();
}

TEST(Checks, AnOpenFeatureLetsItsColourStandElsewhereToo) {
  // The rollover colour also stands at (151, 60), which fails as a repeated colour unless a
  // feature there is declared open.
  std::vector<std::string> failures =
      check_fixture("pixel rollover 151 60 152 61\nfeature beside rollover at 151 60 open\n");
  EXPECT_TRUE(failures.empty()) << failures.front();
}

}  // namespace
}  // namespace datac
