// A table's music: the statements read into the model, the C++ written from it, and the faults
// each named with its line.
#include <gtest/gtest.h>

#include <string>

#include "datac/emit.h"
#include "datac/parser.h"
#include "error_of.h"

namespace datac {
namespace {

// A single source named t.desc, so every fault message starts with "t.desc:" and the line number.
Model compile(const std::string& text) {
  return compile_description({{"t.desc", text, "."}}, {DATA_FONT_DIR});
}

// The smallest complete tune, in which all three parts last 2 steps: the lead has C4 and D4, the
// bass has C3:2 and the drums have C2 and -.
const std::string kTune =
    "tune \"t\" step 100\nlead square\nnotes C4 D4\nbass square\nnotes C3:2\ndrums\nnotes C2 -\n";
// The smallest complete theme; fault cases add it after a tune, because a description that lacks a
// tune or a theme fails on that instead.
const std::string kTheme =
    "theme tone square 128 accent sine 128 pitch 1.0 sweep 1.0 length 1.0 chord 0 4 7 12\n";

TEST(Music, ReadsTheTuneThemeOwnSoundsAndOrderAndWritesTheLaunchersValues) {
  std::string order = "order";
  // Gives 24 roles with kick in second place; the following "order gameover" line adds the 25th,
  // so an order can be spread over several lines.
  for (int i = 0; i < 24; ++i) order += i == 1 ? " kick" : " bumper";
  const Model m = compile(
      "# a comment\n"
      "tune \"night air\" step 180\n"
      "lead triangle level 0.2 vibrato 12 5     # the lead\n"
      "notes D5:2 A4 |\n"
      "notes C#5 Bb4:2 -\n"
      "bass square\n"
      "notes D3:4 A2:3\n"
      "drums level 0.05 plucked\n"
      "notes C2 - A7 - C2 C2 A7\n"
      "theme tone square 32 accent sawtooth 128 pitch 1.15 sweep 1.8 length 0.9 grit 40 vibrato 6 "
      "5 chord 0 3 -5 12\n"
      "signature 20 noise start 6000 length 1200 release 500 vibrato 80 4\n" +
      order + "\norder gameover\n");
  const Music& music = m.music;
  EXPECT_EQ(music.title, "night air");
  EXPECT_EQ(music.step_ms, 180);
  ASSERT_EQ(music.parts.size(), 3u);
  // A part's notes lines are joined with one space and "|" stays in the text; the steps count D5:2
  // as 2 and "|" as none, giving 2 + 1 + 0 + 1 + 2 + 1 = 7.
  EXPECT_EQ(music.parts[0].notes, "D5:2 A4 | C#5 Bb4:2 -");
  EXPECT_EQ(music.parts[0].steps, 7u);
  EXPECT_EQ(music.parts[0].level, 0.2f);
  // A part with no level keeps none, and its emitted line then passes no level argument, as with
  // the bass below.
  EXPECT_EQ(music.parts[1].level, std::nullopt);
  EXPECT_TRUE(music.parts[2].plucked);
  ASSERT_TRUE(music.theme.has_value());
  EXPECT_EQ(music.theme->pitch, 1.15);
  EXPECT_EQ(music.theme->chord[2], -5);
  ASSERT_EQ(music.signatures.size(), 1u);
  // A signature without an end leaves end_hz at 0.
  EXPECT_EQ(music.signatures[0].end_hz, 0);  // left to the theme
  ASSERT_EQ(music.order.size(), 25u);
  // Each role is stored as its effect number: bumper as 0, kick as 10, and gameover, the 25th
  // entry, as 24.
  EXPECT_EQ(music.order[1], 10);  // kick
  EXPECT_EQ(music.order[24], 24);

  // Each expected fragment must appear in the header exactly as written, so changes to spacing or
  // argument order in the emitter break these checks.
  const std::string h = emit_code(m, "m", "m", {"t.desc"}).header;
  for (const char* line :
       {"#include \"resident/tune_parts.h\"",
        "inline constexpr launcher::TuneScore tune{\"night air\", 180, {{",
        "    launcher::with_vibrato(launcher::lead(launcher::Waveform::kTriangle, \"D5:2 A4 | C#5 "
        "Bb4:2 -\", 0.2f), 12, 5),",
        "    launcher::bass(launcher::Waveform::kSquare, \"D3:4 A2:3\"),",
        "    launcher::plucked(launcher::drums(\"C2 - A7 - C2 C2 A7\", 0.05f)),",
        "    {20, true, 6000, 0, 1200, 0, 500, 0, 0, 80, 4},",
        "launcher::SoundRole(0), launcher::SoundRole(10), launcher::SoundRole(0),",
        "inline constexpr launcher::TableSounds sounds{{launcher::Waveform::kSquare, 32, "
        "launcher::Waveform::kSawtooth, "
        "128, 1.15, 1.8, 0.9, 40, 6, 5, {0, 3, -5, 12}}, signatures, &effect_order};"})
    EXPECT_NE(h.find(line), std::string::npos) << line << "\nnot in:\n" << h;
  // Without own sounds or order, and a whole-number pitch still a double.
  const std::string plain = emit_code(compile(kTune + kTheme), "m", "m", {"t.desc"}).header;
  // Without a signature or an order line, the sounds end in {} and nullptr, and the chord is
  // written out in full.
  EXPECT_NE(plain.find(", 1.0, 1.0, 1.0, 0, 0, 0, {0, 4, 7, 12}}, {}, nullptr};"),
            std::string::npos)
      << plain;
}

TEST(Music, FaultsNameTheLineAndWhatIsWrong) {
  struct Bad {
    std::string text, message;
  };
  // Leaves the lead line open so that each case can add its options to it, and further lines after
  // a "\n".
  const std::string lead = "tune \"t\" step 100\nlead square ";
  const Bad cases[] = {
      {"lead square\n", "t.desc:1: 'lead' before 'tune'"},
      {"tune \"t\" step 100\nbass square\n",
       "t.desc:2: the parts come once each, in the order lead, bass, drums"},
      {"tune t step 100\n", "t.desc:1: the title needs quotes"},
      {"tune \"t\" step 5\n", "t.desc:1: a step is 10-2000"},
      {"tune \"t\" step 100\ntune \"u\" step 100\n", "t.desc:2: a description has one tune"},
      {"tune \"t\" step 100\nlead organ\n", "t.desc:2: 'organ' is not a waveform"},
      {lead + "level 2\n", "t.desc:2: a level is 0.01-1"},
      {lead + "level 1e-1\n", "t.desc:2: '1e-1' is not a decimal number"},
      {lead + "vibrato 12\n", "t.desc:2: 'vibrato' takes 2 value(s)"},
      {lead + "plucked plucked\n", "t.desc:2: 'plucked' is given twice"},
      {lead + "loud\n", "t.desc:2: unexpected 'loud'"},
      {lead + "\nnotes C4 H4\n", "t.desc:3: 'H4' is not a note"},
      {lead + "\nnotes C4:0\n", "t.desc:3: 'C4:0' is not a note"},
      {"tune \"t\" step 100\nnotes C4\n", "t.desc:2: 'notes' before 'lead'"},
      {lead + "\nnotes C4 D4\nbass square\nnotes C3\ndrums\nnotes C2 C2\n" + kTheme,
       "t.desc:4: the bass part lasts 1 steps, the lead 2"},
      {lead + "\nnotes C4\nbass square\nnotes C3\ndrums\nnotes |\n" + kTheme,
       "t.desc:6: the drums part has no notes"},
      {lead + "\nnotes C4\n" + kTheme, "t.desc:1: the tune has no bass part"},
      {kTune, "t.desc:1: the music has no 'theme'"},
      {kTheme, "t.desc:1: the music has no 'tune'"},
      {kTune + "theme tone square 128 accent sine 128 pitch 1.0 sweep 1.0 length 1.0\n",
       "t.desc:8: expected: theme"},
      {kTune + "theme tone square 300 accent sine 128 pitch 1 sweep 1 length 1 chord 0 4 7 12\n",
       "t.desc:8: a duty is 0-255"},
      {kTune + kTheme + kTheme, "t.desc:9: a description has one theme"},
      {kTune + kTheme + "signature 25 start 100\n", "t.desc:9: an effect is 0-24"},
      {kTune + kTheme + "signature 2 start 100\nsignature 2 end 50\n",
       "t.desc:10: effect 2 has a signature already"},
      {kTune + kTheme + "signature 2 start 0\n", "t.desc:9: start is 1-65535"},
      {kTune + kTheme + "signature 2\n", "t.desc:9: expected: signature"},
      {kTune + kTheme + "order bumper dragon\n", "t.desc:9: 'dragon' is not an effect role"},
      {kTune + kTheme + "order bumper kick\n",
       "t.desc:9: the effect order names 2 effects, not 25"},
      {"bytes tune 1\n" + kTune, "t.desc:2: the name 'tune' is used twice"},
  };
  for (const Bad& b : cases) {
    // compile is called inside the lambda so that error_of can catch its runtime_error; a
    // description that compiles gives an empty error, which then fails the find.
    const std::string error = error_of([&] { compile(b.text); });
    EXPECT_NE(error.find(b.message), std::string::npos) << b.text << " gives: " << error;
    // Every message must stay on one line.
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace datac
