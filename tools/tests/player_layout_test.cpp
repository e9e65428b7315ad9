// A table's PlayerBlock layout: the fields datac takes, the faults it refuses and the class it
// writes.
#include "datac/player_layout.h"

#include <gtest/gtest.h>

#include "datac/parser.h"
#include "error_of.h"

namespace datac {
namespace {

// Compiles one description named p.desc, so every fault message below begins with "p.desc:<line>".
Model compile(const std::string& text) { return compile_description({{"p.desc", text, "."}}, {}); }

const std::string kBlock = "player_block 40 lamps 20\n";  // head bytes 0-26

TEST(PlayerLayout, FieldsTakeTheirKindsBytesFromTheirOffset) {
  // The six fields fill bytes 27 to 39 with no gaps: a byte takes 1 byte, a word 2, a long 4 and
  // "bytes n" takes n.
  const PlayerLayout p = compile(kBlock +
                                 "field byte  lit      27   # the first byte after the head\n"
                                 "field word  steps    28\n"
                                 "field long  value    30\n"
                                 "field bytes 3 hits   34\n"
                                 "field bytes 2 lanes  37 first 1\n"
                                 "field bytes 1 last   39 reversed\n")
                             .player;
  EXPECT_EQ(p.block_size, 40);
  EXPECT_EQ(p.lamps, 20);
  ASSERT_EQ(p.fields.size(), 6u);
  EXPECT_EQ(p.fields[1].kind, PlayerField::Kind::kWord);
  // A long field is four bytes wide, which is why the next field starts at 34.
  EXPECT_EQ(p.fields[2].size, 4);
  EXPECT_EQ(p.fields[3].size, 3);
  // "first 1" is stored as given, for the accessor to count its indexes from 1.
  EXPECT_EQ(p.fields[4].first, 1);
  EXPECT_TRUE(p.fields[5].reversed);
}

TEST(PlayerLayout, TheClassReachesEachFieldAtItsOffset) {
  // The generated header is matched line by line, so any change to spacing or wording in
  // player_class breaks this test.
  const std::string h = player_class(compile(kBlock + "field byte  lit    27\n"
                                                      "field word  steps  28\n"
                                                      "field long  value  30\n"
                                                      "field bytes 2 side 34 reversed\n"
                                                      "field bytes 4 lane 36 first 1\n")
                                         .player,
                                     "table9");
  // The reversed two-byte field at 34 reads side(i) as b_[35 - i], so side(0) is byte 35, its last
  // byte; the four-byte field at 36 that counts from 1 reads lane(i) as b_[35 + i], so lane(1) is
  // byte 36.
  for (const char* line : {
           "inline constexpr int kPlayerBlockSize = 40;",
           "inline constexpr int kLamps = 20;",
           "// table9's fields of the live PlayerBlock, after the engine's head (bytes 0-26).",
           "class Player : public engine::PlayerFields {",
           "constexpr uint8_t& lit() { return b_[27]; }",
           "constexpr engine::Word steps() { return engine::Word(b_ + 28); }",
           "constexpr engine::Long value() { return engine::Long(b_ + 30); }",
           "constexpr std::span<uint8_t, 2> side() { return bytes<2>(34); }",
           "constexpr uint8_t& side(int i) { return b_[35 - i]; }",
           "constexpr uint8_t& lane(int i) { return b_[35 + i]; }",
       })
    EXPECT_NE(h.find(line), std::string::npos) << line << " missing from:\n" << h;
}

// Each case's message must stand at the very start of the error and the error must be a single
// line.
TEST(PlayerLayout, FaultsNameTheLineAndWhatIsWrong) {
  struct Bad {
    std::string text, message;
  };
  // The case list also covers range boundaries: 26 and 141 sit just outside the block sizes
  // allowed for 20 lamps, and a zero-lamp block is refused.
  const Bad cases[] = {
      {"field byte a 30\n", "p.desc:1: 'field' before 'player_block'"},
      {kBlock + kBlock, "p.desc:2: 'player_block' is given twice"},
      {"player_block 40 lamp 20\n", "p.desc:1: expected: player_block <size> lamps <count>"},
      {"player_block 141 lamps 20\n", "p.desc:1: a block with 20 lamps is 27-140 bytes"},
      {"player_block 26 lamps 20\n", "p.desc:1: a block with 20 lamps is 27-140 bytes"},
      {"player_block 40 lamps 0\n", "p.desc:1: a LampTable has 1-255 lamps"},
      {kBlock + "field dword a 30\n",
       "p.desc:2: field kind 'dword' is not byte, word, long or bytes <n>"},
      {kBlock + "field byte a\n", "p.desc:2: expected: field byte|word|long <name> <at>"},
      {kBlock + "field byte a 26\n",
       "p.desc:2: field 'a' at 26 lies in the engine's head (bytes 0-26)"},
      {kBlock + "field long a 37\n",
       "p.desc:2: field 'a' (bytes 37-40) ends outside the block of 40 bytes"},
      {kBlock + "field bytes 0 a 30\n", "p.desc:2: 'bytes' takes 1-40"},
      {kBlock + "field word a 30\nfield byte b 31\n",
       "p.desc:3: field 'b' (bytes 31-31) overlaps 'a' (bytes 30-31)"},
      {kBlock + "field bytes 4 a 30\nfield word b 28\nfield word c 33\n",
       "p.desc:4: field 'c' (bytes 33-34) overlaps 'a' (bytes 30-33)"},
      {kBlock + "field byte a 30\nfield byte a 31\n", "p.desc:3: the name 'a' is used twice"},
      {kBlock + "field byte class 30\n", "p.desc:2: 'class' is not a usable name"},
      {kBlock + "field byte a 30 reversed\n",
       "p.desc:2: 'reversed' stands only after a 'bytes' field"},
      {kBlock + "field bytes 2 a 30 backwards\n", "p.desc:2: unexpected 'backwards'"},
      {kBlock + "field bytes 2 a 30 first\n", "p.desc:2: unexpected 'first'"},
      {kBlock + "field bytes 2 a 30 first -1\n", "p.desc:2: 'first' takes 0-255"},
      {kBlock + "field byte a 2147483647\n", "p.desc:2: field 'a' (bytes 2147483647-"},
  };
  for (const Bad& b : cases) {
    // error_of runs the compile and returns the text of the fault it throws.
    const std::string error = error_of([&] { compile(b.text); });
    // find returning 0 requires the message to be a prefix of the error, not just somewhere in it.
    EXPECT_EQ(error.find(b.message), 0u) << b.text << " gives: " << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace datac
